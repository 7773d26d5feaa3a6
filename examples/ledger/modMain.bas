Attribute VB_Name = "modMain"
'///TITLE Ledger - start-up and global state
'///FORMAT two pages a sheet
'*******************************************************************
'* Ledger - a small double-entry cash book for the office
'*
'* Module  : modMain
'* Purpose : start-up, global state, the settings file, error log
'* Author  : R. Harwick
'* History : 1996 first 16-bit version (VB3)
'*           1999 moved to 32 bits, DAO 3.6 instead of the text files
'*           2001 statement import, period close
'*******************************************************************
Option Explicit

'///SECTION Declarations

' Windows calls for the settings file and the list box tab stops.
' The 16-bit branch is still here because the office laptop ran
' the old build until 2000; it is not compiled any more.
'///SKIP the declarations below are long; they wrap
#If Win32 Then
Public Declare Function GetPrivateProfileString Lib "kernel32" Alias "GetPrivateProfileStringA" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpDefault As String, ByVal lpReturnedString As String, ByVal nSize As Long, ByVal lpFileName As String) As Long
Public Declare Function WritePrivateProfileString Lib "kernel32" Alias "WritePrivateProfileStringA" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpString As Any, ByVal lpFileName As String) As Long
Public Declare Function SendMessage Lib "user32" Alias "SendMessageA" (ByVal hWnd As Long, ByVal wMsg As Long, ByVal wParam As Long, lParam As Any) As Long
Public Declare Function GetTickCount Lib "kernel32" () As Long
Public Declare Sub Sleep Lib "kernel32" (ByVal dwMilliseconds As Long)
Declare Sub CopyMemory Lib "kernel32" Alias "RtlMoveMemory" (Destination As Any, Source As Any, ByVal Length As Long)
#Else
Declare Function GetPrivateProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpDefault As String, ByVal lpReturnedString As String, ByVal nSize As Integer, ByVal lpFileName As String) As Integer
Declare Function WritePrivateProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpString As Any, ByVal lpFileName As String) As Integer
Declare Function SendMessage Lib "User" (ByVal hWnd As Integer, ByVal wMsg As Integer, ByVal wParam As Integer, lParam As Any) As Long
Declare Function GetTickCount Lib "User" () As Long
Declare Sub hmemcpy Lib "Kernel" (hpvDest As Any, hpvSource As Any, ByVal cbCopy As Long)
#End If

' Account types, as stored in Accounts.AccountType
Public Const ACC_ASSET = 1
Public Const ACC_LIABILITY = 2
Public Const ACC_EQUITY = 3
Public Const ACC_INCOME = 4
Public Const ACC_EXPENSE = 5

Public Const LB_SETTABSTOPS = &H192
Public Const APP_SECTION = "Ledger"
Public Const APP_TITLE = "Ledger"

Public Type LedgerSettings
    DataFile As String
    LastPeriod As String
    ImportFolder As String
    ConfirmDeletes As Boolean
    RoundTo5 As Boolean
    DecimalPlaces As Integer
    WindowState As Integer
    WindowLeft As Long
    WindowTop As Long
End Type

Public gSettings As LedgerSettings
Public gAccounts As Collection
Public gIniFile As String
Public gBusy As Boolean

Dim mLogFile As String
Private mStartTicks As Long
Private mErrorCount As Integer

'///SECTION Start-up and settings

Sub Main ()
    Dim sFile As String

    mStartTicks = GetTickCount()
    gIniFile = AppPath() & "Ledger.ini"
    mLogFile = AppPath() & "Ledger.log"

    ' A second copy would share the database and the log file
    If App.PrevInstance Then
        MsgBox "Ledger is already running.", vbExclamation, APP_TITLE
        Exit Sub
    End If

    LoadSettings
    Set gAccounts = New Collection

    sFile = gSettings.DataFile
    If Len(sFile) = 0 Then sFile = AppPath() & "Ledger.mdb"

    If Dir$(sFile) = "" Then
        If MsgBox("The ledger file " & sFile & " was not found." & vbCrLf & _
                  "Do you want to look for it?", vbQuestion + vbYesNo, APP_TITLE) = vbNo Then
            Exit Sub
        End If
        sFile = ""
    End If

    If Len(sFile) > 0 Then
        If OpenLedger(sFile) Then
            WriteLog "Opened " & sFile & " in " & Format$((GetTickCount() - mStartTicks) / 1000, "0.00") & " s"
        Else
            sFile = ""
        End If
    End If

    Load frmMain
    If Len(sFile) = 0 Then frmMain.AskForLedger
    frmMain.Show
End Sub

Public Function AppPath() As String
    Dim s As String

    s = App.Path
    If Right$(s, 1) <> "\" Then s = s & "\"
    AppPath = s
End Function

Public Function IniRead(ByVal Section As String, ByVal Key As String, ByVal Default As String) As String
    Dim sBuffer As String
    Dim nLen As Long

    sBuffer = String$(512, 0)
    nLen = GetPrivateProfileString(Section, Key, Default, sBuffer, Len(sBuffer), gIniFile)
    IniRead = Left$(sBuffer, nLen)
End Function

Public Sub IniWrite(ByVal Section As String, ByVal Key As String, ByVal Value As String)
    Call WritePrivateProfileString(Section, Key, Value, gIniFile)
End Sub

Sub LoadSettings ()
    With gSettings
        .DataFile = IniRead(APP_SECTION, "DataFile", "")
        .LastPeriod = IniRead(APP_SECTION, "LastPeriod", Format$(Date, "yyyy-mm"))
        .ImportFolder = IniRead(APP_SECTION, "ImportFolder", AppPath())
        .ConfirmDeletes = (IniRead(APP_SECTION, "ConfirmDeletes", "1") <> "0")
        .RoundTo5 = (IniRead(APP_SECTION, "RoundTo5", "0") = "1")
        .DecimalPlaces = Val(IniRead(APP_SECTION, "DecimalPlaces", "2"))
        .WindowState = Val(IniRead("Window", "State", "0"))
        .WindowLeft = Val(IniRead("Window", "Left", "-1"))
        .WindowTop = Val(IniRead("Window", "Top", "-1"))

        ' Older files wrote the number of places as text
        Select Case .DecimalPlaces
            Case 0, 2, 3
                ' fine as it is
            Case Is > 4
                .DecimalPlaces = 4
            Case Else
                .DecimalPlaces = 2
        End Select
    End With
End Sub

Sub SaveSettings ()
    With gSettings
        IniWrite APP_SECTION, "DataFile", .DataFile
        IniWrite APP_SECTION, "LastPeriod", .LastPeriod
        IniWrite APP_SECTION, "ImportFolder", .ImportFolder
        IniWrite APP_SECTION, "ConfirmDeletes", IIf(.ConfirmDeletes, "1", "0")
        IniWrite APP_SECTION, "RoundTo5", IIf(.RoundTo5, "1", "0")
        IniWrite APP_SECTION, "DecimalPlaces", CStr(.DecimalPlaces)
        IniWrite "Window", "State", CStr(.WindowState)
        IniWrite "Window", "Left", CStr(.WindowLeft)
        IniWrite "Window", "Top", CStr(.WindowTop)
    End With
End Sub

'///LINE

'*******************************************************************
'* Errors and the log file
'*******************************************************************

Public Sub ReportError(ByVal Where As String)
    Dim nErr As Long
    Dim sText As String

    nErr = Err.Number
    sText = Err.Description
    mErrorCount = mErrorCount + 1
    WriteLog "Error " & nErr & " in " & Where & ": " & sText

    If nErr = 3260 Or nErr = 3261 Then
        ' Locked by another user: say so plainly, that is all it is
        MsgBox "The ledger is in use on another computer. Please wait a moment and try again; if the message keeps coming back, close Ledger on the other computer first.", vbExclamation, APP_TITLE
    ElseIf mErrorCount > 10 Then
        MsgBox "Ledger has met " & mErrorCount & " errors since it was started. " & _
               "The last one was " & nErr & " (" & sText & ") in " & Where & ". " & _
               "The details are in the log file " & mLogFile & "; please send that file to the office before you go on working.", _
               vbCritical, APP_TITLE
    Else
        MsgBox "Error " & nErr & " in " & Where & ":" & vbCrLf & vbCrLf & sText, vbExclamation, APP_TITLE
    End If
End Sub

Private Sub WriteLog(ByVal Text As String)
    Dim nFile As Integer

    On Error Resume Next
    nFile = FreeFile
    Open mLogFile For Append As #nFile
    Print #nFile, Format$(Now, "yyyy-mm-dd hh:nn:ss") & "  " & Text
    Close #nFile
End Sub

Static Sub ShowBusy (ByVal OnOff As Boolean)
    Dim nDepth As Integer

    ' Calls nest: the hourglass goes away with the last one only
    If OnOff Then
        nDepth = nDepth + 1
        Screen.MousePointer = vbHourglass
    Else
        If nDepth > 0 Then nDepth = nDepth - 1
        If nDepth = 0 Then Screen.MousePointer = vbDefault
    End If
    gBusy = (nDepth > 0)
End Sub

Function AccountTypeName$ (ByVal AccType As Integer)
    Select Case AccType
        Case ACC_ASSET
            AccountTypeName$ = "Asset"
        Case ACC_LIABILITY
            AccountTypeName$ = "Liability"
        Case ACC_EQUITY
            AccountTypeName$ = "Equity"
        Case ACC_INCOME
            AccountTypeName$ = "Income"
        Case ACC_EXPENSE
            AccountTypeName$ = "Expense"
        Case Else
            AccountTypeName$ = "?"
    End Select
End Function

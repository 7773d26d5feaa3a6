VERSION 5.00
Object = "{F9043C88-F6F2-101A-A3C9-08002B10D0B0}#1.2#0"; "COMDLG32.OCX"
Begin VB.Form frmMain 
   Caption         =   "Ledger"
   ClientHeight    =   6840
   ClientLeft      =   165
   ClientTop       =   855
   ClientWidth     =   9600
   BeginProperty Font 
      Name            =   "MS Sans Serif"
      Size            =   8.25
      Charset         =   0
      Weight          =   400
      Underline       =   0   'False
      Italic          =   0   'False
      Strikethrough   =   0   'False
   EndProperty
   KeyPreview      =   -1  'True
   LinkTopic       =   "frmMain"
   ScaleHeight     =   6840
   ScaleWidth      =   9600
   StartUpPosition =   2  'CenterScreen
   Begin MSComDlg.CommonDialog dlgFile 
      Left            =   9000
      Top             =   6120
      _ExtentX        =   847
      _ExtentY        =   847
      _Version        =   393216
      CancelError     =   -1  'True
      DefaultExt      =   "csv"
      Filter          =   "Bank statements (*.csv)|*.csv|Ledger files (*.mdb)|*.mdb|All files (*.*)|*.*"
   End
   Begin VB.PictureBox picStatus 
      Align           =   2  'Align Bottom
      BorderStyle     =   0  'None
      Height          =   315
      Left            =   0
      ScaleHeight     =   315
      ScaleWidth      =   9600
      TabIndex        =   13
      TabStop         =   0   'False
      Top             =   6525
      Width           =   9600
      Begin VB.Label lblPeriod 
         Alignment       =   1  'Right Justify
         Caption         =   "Period: (none)"
         Height          =   255
         Left            =   6960
         TabIndex        =   15
         Top             =   40
         Width           =   2535
      End
      Begin VB.Label lblStatus 
         Caption         =   "Ready"
         Height          =   255
         Left            =   120
         TabIndex        =   14
         Top             =   40
         Width           =   6735
      End
   End
   Begin VB.Frame fraRegister 
      Caption         =   "Register"
      Height          =   6255
      Left            =   3240
      TabIndex        =   3
      Top             =   120
      Width           =   6255
      Begin VB.Frame fraFilter 
         Caption         =   "Show"
         Height          =   735
         Left            =   120
         TabIndex        =   4
         Top             =   240
         Width           =   6015
         Begin VB.CheckBox chkRunning 
            Caption         =   "&Running balance"
            Height          =   255
            Left            =   4200
            TabIndex        =   8
            Top             =   300
            Value           =   1  'Checked
            Width           =   1695
         End
         Begin VB.OptionButton optShow 
            Caption         =   "&Uncleared"
            Height          =   255
            Index           =   2
            Left            =   2640
            TabIndex        =   7
            Top             =   300
            Width           =   1215
         End
         Begin VB.OptionButton optShow 
            Caption         =   "This &period"
            Height          =   255
            Index           =   1
            Left            =   1200
            TabIndex        =   6
            Top             =   300
            Width           =   1335
         End
         Begin VB.OptionButton optShow 
            Caption         =   "&All"
            Height          =   255
            Index           =   0
            Left            =   120
            TabIndex        =   5
            Top             =   300
            Value           =   -1  'True
            Width           =   975
         End
      End
      Begin VB.ListBox lstRegister 
         BeginProperty Font 
            Name            =   "Courier New"
            Size            =   9
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         Height          =   4470
         Left            =   120
         TabIndex        =   9
         Top             =   1080
         Width           =   6015
      End
      Begin VB.CommandButton cmdEdit 
         Caption         =   "&Edit..."
         Height          =   375
         Left            =   120
         TabIndex        =   10
         Top             =   5760
         Width           =   1215
      End
      Begin VB.CommandButton cmdDelete 
         Caption         =   "&Delete"
         Height          =   375
         Left            =   1440
         TabIndex        =   11
         Top             =   5760
         Width           =   1215
      End
      Begin VB.Label lblBalance 
         Alignment       =   1  'Right Justify
         Caption         =   "Balance:"
         BeginProperty Font 
            Name            =   "MS Sans Serif"
            Size            =   8.25
            Charset         =   0
            Weight          =   700
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         Height          =   255
         Left            =   3240
         TabIndex        =   12
         Top             =   5820
         Width           =   2895
      End
   End
   Begin VB.Frame fraAccounts 
      Caption         =   "Accounts"
      Height          =   6255
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   3015
      Begin VB.ListBox lstAccounts 
         Height          =   5325
         Left            =   120
         Sorted          =   0   'False
         TabIndex        =   1
         Top             =   240
         Width           =   2775
      End
      Begin VB.CommandButton cmdNew 
         Caption         =   "&New entry..."
         Height          =   375
         Left            =   120
         TabIndex        =   2
         Top             =   5760
         Width           =   1455
      End
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileOpen 
         Caption         =   "&Open ledger..."
         Shortcut        =   ^O
      End
      Begin VB.Menu mnuFileImport 
         Caption         =   "&Import statement..."
         Shortcut        =   ^I
      End
      Begin VB.Menu mnuFileSep1 
         Caption         =   "-"
      End
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
   Begin VB.Menu mnuPeriod 
      Caption         =   "&Period"
      Begin VB.Menu mnuPeriodClose 
         Caption         =   "&Close period..."
      End
   End
   Begin VB.Menu mnuHelp 
      Caption         =   "&Help"
      Begin VB.Menu mnuHelpAbout 
         Caption         =   "&About Ledger..."
      End
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
'*******************************************************************
'* frmMain - accounts on the left, the register of the chosen
'*           account on the right
'*******************************************************************
Option Explicit

'///SECTION Declarations

Private Declare Function LockWindowUpdate Lib "user32" (ByVal hwndLock As Long) As Long

Private mCurrentAccount As Long
Private mRegisterIDs() As Long          ' TxnID of every register line
Private mRegisterCount As Long

'///SECTION Form events

Private Sub Form_Load()
    Me.Caption = APP_TITLE & " - " & gSettings.DataFile
    SetTabStops
    If gSettings.WindowLeft >= 0 Then Me.Move gSettings.WindowLeft, gSettings.WindowTop
    If gSettings.WindowState = vbMaximized Then Me.WindowState = vbMaximized

    optShow(0).Value = True
    RefreshAccounts
    lblPeriod.Caption = "Period: " & gSettings.LastPeriod
End Sub

Private Sub Form_Resize()
    Dim w As Single, h As Single

    If Me.WindowState = vbMinimized Then Exit Sub
    w = Me.ScaleWidth
    h = Me.ScaleHeight - picStatus.Height
    If w < 6000 Or h < 3000 Then Exit Sub   ' too small to lay out: leave it

	fraAccounts.Move 120, 120, 3015, h - 240
	lstAccounts.Move 120, 240, fraAccounts.Width - 240, fraAccounts.Height - 840
	cmdNew.Top = fraAccounts.Height - 480
	fraRegister.Move 3240, 120, w - 3360, h - 240
	fraFilter.Width = fraRegister.Width - 240
    lstRegister.Move 120, 1080, fraRegister.Width - 240, fraRegister.Height - 1680
    cmdEdit.Top = fraRegister.Height - 480
    cmdDelete.Top = cmdEdit.Top
    lblBalance.Move fraRegister.Width - lblBalance.Width - 120, cmdEdit.Top + 60
    lblPeriod.Left = picStatus.ScaleWidth - lblPeriod.Width - 120
End Sub

Private Sub Form_QueryUnload(Cancel As Integer, UnloadMode As Integer)
    If gBusy Then
        ' An import or a report is still running
        Cancel = True
        Beep
        Exit Sub
    End If

    If Me.WindowState = vbNormal Then
        gSettings.WindowLeft = Me.Left
        gSettings.WindowTop = Me.Top
    End If
    gSettings.WindowState = Me.WindowState
End Sub

Private Sub Form_Unload(Cancel As Integer)
    Dim f As Form

    CloseLedger
    SaveSettings
    For Each f In Forms
        If Not f Is Me Then Unload f
    Next f
End Sub

Public Sub SetStatus(ByVal Text As String)
    lblStatus.Caption = Text
    lblStatus.Refresh
End Sub

Public Sub AskForLedger()
    On Error GoTo Cancelled

    dlgFile.DialogTitle = "Open ledger"
    dlgFile.FilterIndex = 2
    dlgFile.Flags = cdlOFNFileMustExist Or cdlOFNHideReadOnly
    dlgFile.ShowOpen
    If OpenLedger(dlgFile.FileName) Then
        Me.Caption = APP_TITLE & " - " & gSettings.DataFile
        mCurrentAccount = 0
        RefreshAccounts
        RefreshRegister
    End If
Cancelled:
End Sub

Private Sub SetTabStops()
    Dim nStops(0 To 5) As Long

    '///RECTNOTES The register columns are list box tab stops
    ' Dialog units: date, reference, other account, payee, amount, running balance
    nStops(0) = 40: nStops(1) = 90: nStops(2) = 125
    nStops(3) = 235: nStops(4) = 285: nStops(5) = 335
    SendMessage lstRegister.hWnd, LB_SETTABSTOPS, 6, nStops(0)
    nStops(0) = 36
    SendMessage lstAccounts.hWnd, LB_SETTABSTOPS, 1, nStops(0)
End Sub

'///LINE

Public Sub RefreshAccounts()
    Dim acc As CAccount
    Dim nType As Integer
    Dim nKeep As Long

    nKeep = mCurrentAccount
    LockWindowUpdate lstAccounts.hWnd
    lstAccounts.Clear
    For nType = ACC_ASSET To ACC_EXPENSE
        lstAccounts.AddItem "--- " & AccountTypeName$(nType) & " ---"
        lstAccounts.ItemData(lstAccounts.NewIndex) = 0
        For Each acc In gAccounts
            If acc.AccountType = nType Then
                If acc.Parent Is Nothing Then
                    lstAccounts.AddItem acc.Code & vbTab & acc.Name
                Else
                    ' Sub-accounts are indented under their parent
                    lstAccounts.AddItem "   " & acc.Code & vbTab & acc.Name
                End If
                lstAccounts.ItemData(lstAccounts.NewIndex) = acc.ID
                If acc.ID = nKeep Then lstAccounts.ListIndex = lstAccounts.NewIndex
            End If
        Next acc
    Next nType
    LockWindowUpdate 0
End Sub

Public Sub RefreshRegister()
    Dim rs As DAO.Recordset
    Dim acc As CAccount
    Dim cRunning As Currency
    Dim cAmount As Currency
    Dim sLine As String
    Dim sOther As String
    Dim sPeriod As String
    Dim bShow As Boolean
    Dim nShown As Long

    lstRegister.Clear
    mRegisterCount = 0
    lblBalance.Caption = ""
    If mCurrentAccount = 0 Then Exit Sub

    Set acc = AccountByID(mCurrentAccount)
    If acc Is Nothing Then Exit Sub

    On Error GoTo RefreshFailed
    ShowBusy True
    LockWindowUpdate lstRegister.hWnd
    sPeriod = gSettings.LastPeriod
    cRunning = acc.Opening
    ReDim mRegisterIDs(0 To 99)

    Set rs = RegisterRecordset(mCurrentAccount)
    Do While Not rs.EOF
        ' Debits to this account add, credits take away
        If rs!DebitID = mCurrentAccount Then
            cAmount = rs!Amount
            sOther = rs!CreditCode
        Else
            cAmount = -rs!Amount
            sOther = rs!DebitCode
        End If
        cRunning = cRunning + cAmount

        Select Case True
            Case optShow(1).Value
                bShow = (PeriodKey$(rs!TxnDate) = sPeriod)
            Case optShow(2).Value
                bShow = Not rs!Cleared
            Case Else
                bShow = True
        End Select

        If bShow Then
            sLine = Format$(rs!TxnDate, "dd.mm.yy") & vbTab & rs!Reference & vbTab & sOther & vbTab & Left$(rs!Payee & "", 28) & vbTab & PadLeft$(FormatMoney$(cAmount), 12)
            If chkRunning.Value = vbChecked Then sLine = sLine & vbTab & PadLeft$(FormatMoney$(cRunning), 12)
            If Not rs!Cleared Then sLine = sLine & vbTab & "*"
            lstRegister.AddItem sLine

            If mRegisterCount > UBound(mRegisterIDs) Then ReDim Preserve mRegisterIDs(0 To mRegisterCount + 100)
            mRegisterIDs(mRegisterCount) = rs!TxnID
            lstRegister.ItemData(lstRegister.NewIndex) = mRegisterCount
            mRegisterCount = mRegisterCount + 1
            nShown = nShown + 1
        End If
        rs.MoveNext
    Loop
    rs.Close

    LockWindowUpdate 0
    If lstRegister.ListCount > 0 Then lstRegister.ListIndex = lstRegister.ListCount - 1
    lblBalance.Caption = "Balance: " & FormatMoney$(cRunning)
    SetStatus nShown & " entries in " & acc.Code & " " & acc.Name
    ShowBusy False
    Exit Sub

RefreshFailed:
    LockWindowUpdate 0
    ShowBusy False
    ReportError "RefreshRegister"
End Sub

Private Function SelectedTxnID() As Long
    If lstRegister.ListIndex < 0 Then Exit Function
    SelectedTxnID = mRegisterIDs(lstRegister.ItemData(lstRegister.ListIndex))
End Function

'///SECTION Controls

Private Sub lstAccounts_Click()
    If lstAccounts.ListIndex < 0 Then Exit Sub
    If lstAccounts.ItemData(lstAccounts.ListIndex) = 0 Then Exit Sub   ' a heading line
    mCurrentAccount = lstAccounts.ItemData(lstAccounts.ListIndex)
    RefreshRegister
End Sub

Private Sub lstRegister_DblClick()
    cmdEdit_Click
End Sub

Private Sub optShow_Click(Index As Integer)
    RefreshRegister
End Sub

Private Sub chkRunning_Click()
    RefreshRegister
End Sub

Private Sub cmdNew_Click()
    If frmEntry.ShowEntry(0, mCurrentAccount) Then
        RefreshAccounts
        RefreshRegister
    End If
End Sub

Private Sub cmdEdit_Click()
    Dim nID As Long

    nID = SelectedTxnID()
    If nID = 0 Then Exit Sub
    If frmEntry.ShowEntry(nID, mCurrentAccount) Then
        RefreshAccounts
        RefreshRegister
    End If
End Sub

Private Sub cmdDelete_Click()
    Dim nID As Long

    nID = SelectedTxnID()
    If nID = 0 Then Exit Sub

    If gSettings.ConfirmDeletes Then
        If MsgBox("Delete the entry " & Trim$(Left$(lstRegister.Text, 40)) & "?" & vbCrLf & vbCrLf & _
                  "Both sides of the entry are removed; the balances of the two accounts change at once and the voucher number is not used again.", _
                  vbQuestion + vbYesNo + vbDefaultButton2, APP_TITLE) = vbNo Then Exit Sub
    End If

    On Error GoTo DeleteFailed
    DeleteTransaction nID
    RefreshRegister
    Exit Sub

DeleteFailed:
    ReportError "cmdDelete_Click"
End Sub

'///PAGE
'///SECTION Menu commands

Private Sub mnuFileOpen_Click()
    AskForLedger
End Sub

Private Sub mnuFileImport_Click()
    Dim acc As CAccount
    Dim sFile As String
    Dim nFound As Long

    Set acc = AccountByID(mCurrentAccount)
    If acc Is Nothing Then
        MsgBox "Choose the bank account on the left first.", vbInformation, APP_TITLE
        Exit Sub
    ElseIf acc.AccountType <> ACC_ASSET Then
        MsgBox "Statements can only be imported into a bank or cash account; " & acc.Code & " " & acc.Name & " is a " & LCase$(AccountTypeName$(acc.AccountType)) & " account.", vbInformation, APP_TITLE
        Exit Sub
    End If

    On Error GoTo Cancelled
    dlgFile.DialogTitle = "Import statement into " & acc.Name
    dlgFile.FilterIndex = 1
    dlgFile.InitDir = gSettings.ImportFolder
    dlgFile.Flags = cdlOFNFileMustExist Or cdlOFNHideReadOnly
    dlgFile.ShowOpen
    sFile = dlgFile.FileName
    On Error GoTo 0

    gSettings.ImportFolder = Left$(sFile, InStrRev(sFile, "\"))

    ' A dry run first, so that the user sees what would come in
    nFound = ImportStatement(sFile, acc.ID, True)
    If nFound < 0 Then Exit Sub
    If nFound = 0 Then
        MsgBox "The statement holds no entries that are not in the ledger already.", vbInformation, APP_TITLE
    ElseIf MsgBox(nFound & " new entries were found in " & Mid$(sFile, InStrRev(sFile, "\") + 1) & ". Import them?", vbQuestion + vbYesNo, APP_TITLE) = vbYes Then
        ImportStatement sFile, acc.ID
        RefreshAccounts
        RefreshRegister
    End If
Cancelled:
End Sub

Private Sub mnuPeriodClose_Click()
    If ClosePeriod(gSettings.LastPeriod) Then
        lblPeriod.Caption = "Period: " & gSettings.LastPeriod
        RefreshRegister
    End If
End Sub

Private Sub mnuFileExit_Click()
    Unload Me
End Sub

Private Sub mnuHelpAbout_Click()
    MsgBox APP_TITLE & " " & App.Major & "." & App.Minor & " (build " & App.Revision & ")" & vbCrLf & vbCrLf & _
           "A small double-entry cash book: accounts, a register per account, bank statement import " & _
           "and the month-end close." & vbCrLf & vbCrLf & _
           "Ledger file: " & gSettings.DataFile, vbInformation, "About " & APP_TITLE
End Sub

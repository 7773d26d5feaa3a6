Attribute VB_Name = "modData"
'*******************************************************************
'* modData - the ledger database (Jet, through DAO 3.6)
'*
'* Tables: Accounts, Transactions, Periods, PayeeRules, Settings.
'* Every posting goes through PostTransaction so that the cached
'* balances of the CAccount objects stay in step with the file.
'*******************************************************************
Option Explicit

'///SECTION Declarations

'///RECTNOTES Money is Currency: never Single or Double

Public gDB As DAO.Database

Private Const SQL_REGISTER As String = "SELECT t.TxnID, t.Voucher, t.TxnDate, t.Reference, t.Payee, t.Memo, t.Amount, t.Cleared, t.DebitID, t.CreditID, d.AccountCode AS DebitCode, c.AccountCode AS CreditCode FROM (Transactions AS t INNER JOIN Accounts AS d ON t.DebitID = d.AccountID) INNER JOIN Accounts AS c ON t.CreditID = c.AccountID WHERE (t.DebitID = [pAccount] OR t.CreditID = [pAccount]) ORDER BY t.TxnDate, t.Voucher"
Private Const SQL_DUPLICATE As String = "SELECT TxnID FROM Transactions WHERE TxnDate = [pDate] AND Amount = [pAmount] AND Reference = [pRef] AND (DebitID = [pBank] OR CreditID = [pBank])"
Private Const SQL_UNCLEARED As String = "SELECT TxnDate, Reference, Payee, Amount FROM Transactions WHERE Cleared = False AND TxnDate <= [pDate] ORDER BY TxnDate, Voucher"
Private Const SQL_RULES As String = "SELECT Pattern, AccountID FROM PayeeRules WHERE Active = True ORDER BY Priority DESC, Len(Pattern) DESC"

Private mSuspenseIncome As Long
Private mSuspenseExpense As Long

'///SECTION Opening and closing the ledger

Public Function OpenLedger(ByVal FileName As String) As Boolean
    On Error GoTo OpenFailed

    CloseLedger
    Set gDB = DBEngine.OpenDatabase(FileName, False, False)
    gSettings.DataFile = FileName

    ' Unmatched statement lines are posted to these two accounts
    mSuspenseIncome = Val(SettingValue("SuspenseIncome", "0"))
    mSuspenseExpense = Val(SettingValue("SuspenseExpense", "0"))

    LoadAccounts
    OpenLedger = True
    Exit Function

OpenFailed:
    ReportError "OpenLedger"
    Set gDB = Nothing
End Function

Public Sub CloseLedger()
    If Not gDB Is Nothing Then
        gDB.Close
        Set gDB = Nothing
    End If
    Set gAccounts = New Collection
End Sub

Private Function SettingValue(ByVal Name As String, ByVal Default As String) As String
    Dim rs As DAO.Recordset

    Set rs = gDB.OpenRecordset("SELECT Value FROM Settings WHERE Name = '" & Replace(Name, "'", "''") & "'", dbOpenSnapshot)
    If rs.EOF Then
        SettingValue = Default
    ElseIf IsNull(rs!Value) Then
        SettingValue = Default
    Else
        SettingValue = rs!Value
    End If
    rs.Close
End Function

Public Function LoadAccounts() As Long
    Dim rs As DAO.Recordset
    Dim acc As CAccount

    Set gAccounts = New Collection
    Set rs = gDB.OpenRecordset("SELECT * FROM Accounts ORDER BY AccountCode", dbOpenSnapshot)
    Do Until rs.EOF
        Set acc = New CAccount
        acc.Load rs
        gAccounts.Add acc, "K" & acc.ID
        rs.MoveNext
    Loop
    rs.Close

    ' Second pass for the parents, now that every account is there
    For Each acc In gAccounts
        If acc.ParentID <> 0 Then Set acc.Parent = AccountByID(acc.ParentID)
        acc.Balance = AccountBalance@(acc.ID, Date)
    Next acc

    LoadAccounts = gAccounts.Count
End Function

Public Function AccountByID(ByVal ID As Long) As CAccount
    On Error Resume Next
    Set AccountByID = gAccounts("K" & ID)
End Function

Function AccountBalance@ (ByVal AccountID As Long, ByVal UpTo As Date)
    Dim rs As DAO.Recordset
    Dim c As Currency

    Set rs = gDB.OpenRecordset("SELECT Sum(IIf(DebitID = " & AccountID & ", Amount, -Amount)) AS Net FROM Transactions WHERE (DebitID = " & AccountID & " OR CreditID = " & AccountID & ") AND TxnDate <= #" & Format$(UpTo, "mm\/dd\/yyyy") & "#", dbOpenSnapshot)
    If Not IsNull(rs!Net) Then c = rs!Net
    rs.Close
    AccountBalance@ = AccountByID(AccountID).Opening + c
End Function

Public Function RegisterRecordset(ByVal AccountID As Long) As DAO.Recordset
    Dim qd As DAO.QueryDef

    Set qd = gDB.CreateQueryDef("", SQL_REGISTER)
    qd.Parameters("pAccount") = AccountID
    Set RegisterRecordset = qd.OpenRecordset(dbOpenSnapshot)
End Function

'///SECTION Posting

Public Function PostTransaction(ByVal TxnDate As Date, ByVal Reference As String, ByVal DebitID As Long, ByVal CreditID As Long, ByVal Amount As Currency, ByVal Memo As String) As Long
    Dim ws As DAO.Workspace
    Dim rs As DAO.Recordset
    Dim nErr As Long, sErr As String

    If Amount <= 0 Then Err.Raise 5, "PostTransaction", "The amount of a posting must be more than zero."
    If DebitID = CreditID Then Err.Raise 5, "PostTransaction", "An entry cannot debit and credit the same account."
    If IsPeriodClosed(PeriodKey$(TxnDate)) Then
        Err.Raise vbObjectError + 101, "PostTransaction", "The period " & PeriodKey$(TxnDate) & " is closed. Entries dated " & Format$(TxnDate, "dd.mm.yyyy") & " can no longer be posted; date the entry in the current period and say in the memo what it belongs to."
    End If

    Set ws = DBEngine.Workspaces(0)
    ws.BeginTrans
    On Error GoTo PostFailed

    Set rs = gDB.OpenRecordset("Transactions", dbOpenDynaset, dbAppendOnly)
    rs.AddNew
    rs!Voucher = NextVoucher()
    rs!TxnDate = TxnDate
    rs!Reference = Left$(Reference, 20)
    rs!Payee = Left$(Memo, 50)
    rs!Memo = Memo
    rs!DebitID = DebitID
    rs!CreditID = CreditID
    rs!Amount = Amount
    rs!Cleared = False
    rs.Update
    rs.Bookmark = rs.LastModified
    PostTransaction = rs!TxnID
    rs.Close
    ws.CommitTrans

    ' Keep the cached balances in step with the file
    AccountByID(DebitID).Post Amount, True
    AccountByID(CreditID).Post Amount, False
    Exit Function

PostFailed:
    nErr = Err.Number
    sErr = Err.Description
    ws.Rollback
    Err.Raise nErr, "PostTransaction", sErr
End Function

Private Static Function NextVoucher() As Long
    Dim nLast As Long
    Dim rs As DAO.Recordset

    If nLast = 0 Then
        Set rs = gDB.OpenRecordset("SELECT Max(Voucher) AS LastVoucher FROM Transactions", dbOpenSnapshot)
        If Not IsNull(rs!LastVoucher) Then nLast = rs!LastVoucher
        rs.Close
    End If
    nLast = nLast + 1
    NextVoucher = nLast
End Function

Public Sub DeleteTransaction(ByVal TxnID As Long)
    Dim rs As DAO.Recordset

    Set rs = gDB.OpenRecordset("SELECT * FROM Transactions WHERE TxnID = " & TxnID, dbOpenDynaset)
    If Not rs.EOF Then
        If IsPeriodClosed(PeriodKey$(rs!TxnDate)) Then
            rs.Close
            Err.Raise vbObjectError + 102, "DeleteTransaction", "This entry lies in a closed period and cannot be deleted."
        End If
        AccountByID(rs!DebitID).Post -rs!Amount, True
        AccountByID(rs!CreditID).Post -rs!Amount, False
        rs.Delete
    End If
    rs.Close
End Sub

Public Function IsPeriodClosed(ByVal Key As String) As Boolean
    Dim rs As DAO.Recordset

    Set rs = gDB.OpenRecordset("SELECT Closed FROM Periods WHERE PeriodKey = '" & Key & "'", dbOpenSnapshot)
    If Not rs.EOF Then IsPeriodClosed = (rs!Closed = True)
    rs.Close
End Function

'///CIRCLENOTES Bank statement import

Private Function LoadPayeeRules() As Collection
    Dim rs As DAO.Recordset
    Dim col As New Collection

    Set rs = gDB.OpenRecordset(SQL_RULES, dbOpenSnapshot)
    Do While Not rs.EOF
        col.Add Array(rs!Pattern & "", rs!AccountID)
        rs.MoveNext
    Loop
    rs.Close
    Set LoadPayeeRules = col
End Function

Public Function ImportStatement(ByVal FileName As String, ByVal BankID As Long, Optional ByVal Preview As Boolean = False) As Long
    Dim nFile As Integer
    Dim sLine As String
    Dim sFields() As String
    Dim nLine As Long
    Dim nPosted As Long
    Dim nSkipped As Long
    Dim nDateStyle As Integer
    Dim colDate As Integer, colText As Integer, colAmount As Integer
    Dim colDebit As Integer, colCredit As Integer, colRef As Integer
    Dim vDate As Variant
    Dim cAmount As Currency
    Dim sPayee As String
    Dim sRef As String
    Dim nAccount As Long
    Dim vRule As Variant
    Dim colRules As Collection
    Dim i As Integer
    Dim rs As DAO.Recordset
    Dim qd As DAO.QueryDef

    On Error GoTo ImportFailed
    ImportStatement = -1
    Set colRules = LoadPayeeRules()
    Set qd = gDB.CreateQueryDef("", SQL_DUPLICATE)
    ShowBusy True

    nDateStyle = -1
    colDate = -1: colText = -1: colAmount = -1
    colDebit = -1: colCredit = -1: colRef = -1

    nFile = FreeFile
    Open FileName For Input As #nFile

    Do While Not EOF(nFile)
        Line Input #nFile, sLine
        nLine = nLine + 1
        If nLine Mod 50 = 0 Then frmMain.SetStatus "Reading line " & nLine & " of " & FileName

        If Len(Trim$(sLine)) > 0 Then
            SplitCsvLine sLine, sFields

            If colDate < 0 Then
                ' The first line that is not empty is the header; the
                ' column names tell us which bank wrote the file
                For i = 0 To UBound(sFields)
                    Select Case LCase$(sFields(i))
                        Case "date", "booking date", "buchungsdatum", "valuta"
                            If colDate < 0 Then colDate = i
                        Case "description", "text", "buchungstext", "payee"
                            colText = i
                        Case "amount", "betrag"
                            colAmount = i
                        Case "debit", "belastung"
                            colDebit = i
                        Case "credit", "gutschrift"
                            colCredit = i
                        Case "reference", "ref", "referenz"
                            colRef = i
                        Case Else
                            ' a column we do not use
                    End Select
                Next i

                If colDate < 0 Or colText < 0 Then
                    Close #nFile
                    ShowBusy False
                    MsgBox "The file " & FileName & " does not look like a bank statement: its first line " & _
                           "should name the columns (Date, Text, Amount or Debit and Credit).", vbExclamation, APP_TITLE
                    Exit Function
                End If
            ElseIf UBound(sFields) < colDate Or UBound(sFields) < colText Then
                nSkipped = nSkipped + 1
            Else
                ' The first data line decides how the dates are written
                If nDateStyle < 0 Then
                    If InStr(sFields(colDate), ".") > 0 Then
                        nDateStyle = 0
                    ElseIf InStr(sFields(colDate), "/") > 0 Then
                        nDateStyle = 1
                    Else
                        nDateStyle = 2
                    End If
                End If

                vDate = ParseStatementDate(sFields(colDate), nDateStyle)
                If IsNull(vDate) Then
                    nSkipped = nSkipped + 1
                Else
                    ' One signed amount column, or a debit and a credit column
                    If colAmount >= 0 Then
                        cAmount = ParseAmount@(sFields(colAmount))
                    ElseIf colDebit >= 0 And colCredit >= 0 Then
                        cAmount = ParseAmount@(sFields(colCredit)) - ParseAmount@(sFields(colDebit))
                    Else
                        cAmount = 0
                    End If

                    sPayee = sFields(colText)
                    sRef = ""
                    If colRef >= 0 Then sRef = sFields(colRef)

                    nAccount = 0
                    For Each vRule In colRules
                        If InStr(1, sPayee, vRule(0), vbTextCompare) > 0 Then
                            nAccount = vRule(1)
                            Exit For
                        End If
                    Next vRule
                    If nAccount = 0 Then nAccount = IIf(cAmount < 0, mSuspenseExpense, mSuspenseIncome)

                    '///EYENOTES Duplicates: same date, amount and reference
                    qd.Parameters("pDate") = vDate
                    qd.Parameters("pAmount") = Abs(cAmount)
                    qd.Parameters("pRef") = sRef
                    qd.Parameters("pBank") = BankID
                    Set rs = qd.OpenRecordset(dbOpenSnapshot)

                    If cAmount = 0 Then
                        nSkipped = nSkipped + 1
                    ElseIf rs.EOF Then
                        If Not Preview Then
                            If cAmount < 0 Then
                                PostTransaction vDate, sRef, nAccount, BankID, -cAmount, sPayee
                            Else
                                PostTransaction vDate, sRef, BankID, nAccount, cAmount, sPayee
                            End If
                        End If
                        nPosted = nPosted + 1
                    Else
                        nSkipped = nSkipped + 1
                    End If
                    rs.Close
                End If
            End If
        End If
    Loop

    Close #nFile
    ShowBusy False
    frmMain.SetStatus nPosted & " entries imported, " & nSkipped & " lines skipped"
    ImportStatement = nPosted
    Exit Function

ImportFailed:
    ShowBusy False
    ReportError "ImportStatement (line " & nLine & ")"
    On Error Resume Next
    Close #nFile
End Function

'///PAGE
'///SECTION Period close

Public Function ClosePeriod(ByVal Key As String) As Boolean
    Dim qd As DAO.QueryDef
    Dim rs As DAO.Recordset
    Dim sList As String
    Dim n As Integer

    '///EYENOTES A closed period can only be reopened in the database
    If IsPeriodClosed(Key) Then
        MsgBox "The period " & Key & " is closed already.", vbInformation, APP_TITLE
        Exit Function
    End If

    ' Entries that the bank has not confirmed yet: show the first ten
    Set qd = gDB.CreateQueryDef("", SQL_UNCLEARED)
    qd.Parameters("pDate") = PeriodEnd(Key)
    Set rs = qd.OpenRecordset(dbOpenSnapshot)
    If Not rs.EOF Then
        n = 0
        Do
            n = n + 1
            sList = sList & vbCrLf & Format$(rs!TxnDate, "dd.mm.yyyy") & "   " & PadRight$(rs!Reference & "", 12) & PadLeft$(FormatMoney$(rs!Amount), 14)
            rs.MoveNext
        Loop Until rs.EOF Or n >= 10
        If Not rs.EOF Then sList = sList & vbCrLf & "..."

        If MsgBox("These entries up to " & Format$(PeriodEnd(Key), "dd.mm.yyyy") & " are not cleared yet:" & vbCrLf & sList & vbCrLf & vbCrLf & _
                  "Close the period " & Key & " all the same?", vbQuestion + vbYesNo + vbDefaultButton2, APP_TITLE) = vbNo Then
            rs.Close
            Exit Function
        End If
    End If
    rs.Close

    gDB.Execute "UPDATE Periods SET Closed = True, ClosedOn = Now(), ClosedBy = '" & Replace(Environ$("USERNAME"), "'", "''") & "' WHERE PeriodKey = '" & Key & "'", dbFailOnError
    If gDB.RecordsAffected = 0 Then
        gDB.Execute "INSERT INTO Periods (PeriodKey, Closed, ClosedOn, ClosedBy) VALUES ('" & Key & "', True, Now(), '" & Replace(Environ$("USERNAME"), "'", "''") & "')", dbFailOnError
    End If

    gSettings.LastPeriod = Format$(DateAdd("m", 1, PeriodEnd(Key)), "yyyy-mm")
    ClosePeriod = True
End Function

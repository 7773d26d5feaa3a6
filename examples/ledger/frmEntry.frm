VERSION 5.00
Begin VB.Form frmEntry 
   BorderStyle     =   3  'Fixed Dialog
   Caption         =   "Entry"
   ClientHeight    =   4920
   ClientLeft      =   45
   ClientTop       =   330
   ClientWidth     =   6255
   BeginProperty Font 
      Name            =   "MS Sans Serif"
      Size            =   8.25
      Charset         =   0
      Weight          =   400
      Underline       =   0   'False
      Italic          =   0   'False
      Strikethrough   =   0   'False
   EndProperty
   LinkTopic       =   "frmEntry"
   MaxButton       =   0   'False
   MinButton       =   0   'False
   ScaleHeight     =   4920
   ScaleWidth      =   6255
   ShowInTaskbar   =   0   'False
   StartUpPosition =   1  'CenterOwner
   Begin VB.CommandButton cmdCancel 
      Cancel          =   -1  'True
      Caption         =   "Cancel"
      Height          =   375
      Left            =   4920
      TabIndex        =   20
      Top             =   4440
      Width           =   1215
   End
   Begin VB.CommandButton cmdOK 
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   3600
      TabIndex        =   19
      Top             =   4440
      Width           =   1215
   End
   Begin VB.Frame fraTax 
      Caption         =   "VAT"
      Height          =   1335
      Left            =   120
      TabIndex        =   13
      Top             =   2880
      Width           =   6015
      Begin VB.Frame fraTaxRate 
         BorderStyle     =   0  'None
         Height          =   975
         Left            =   120
         TabIndex        =   14
         Top             =   240
         Width           =   2895
         Begin VB.OptionButton optTax 
            Caption         =   "Re&duced rate (2.4 %)"
            Height          =   255
            Index           =   2
            Left            =   0
            TabIndex        =   17
            Top             =   660
            Width           =   2775
         End
         Begin VB.OptionButton optTax 
            Caption         =   "&Standard rate (7.6 %)"
            Height          =   255
            Index           =   1
            Left            =   0
            TabIndex        =   16
            Top             =   360
            Width           =   2775
         End
         Begin VB.OptionButton optTax 
            Caption         =   "&No VAT"
            Height          =   255
            Index           =   0
            Left            =   0
            TabIndex        =   15
            Top             =   60
            Value           =   -1  'True
            Width           =   2775
         End
      End
      Begin VB.Label lblTax 
         Alignment       =   1  'Right Justify
         Caption         =   "VAT: 0.00"
         Height          =   255
         Left            =   3240
         TabIndex        =   18
         Top             =   900
         Width           =   2535
      End
   End
   Begin VB.Frame fraEntry 
      Caption         =   "Entry"
      Height          =   2655
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   6015
      Begin VB.TextBox txtMemo 
         Height          =   495
         Left            =   1320
         MaxLength       =   255
         MultiLine       =   -1  'True
         ScrollBars      =   2  'Vertical
         TabIndex        =   12
         Top             =   2040
         Width           =   4575
      End
      Begin VB.TextBox txtAmount 
         Alignment       =   1  'Right Justify
         Height          =   285
         Left            =   1320
         TabIndex        =   10
         Top             =   1680
         Width           =   1575
      End
      Begin VB.ComboBox cboCredit 
         Height          =   315
         Left            =   1320
         Style           =   2  'Dropdown List
         TabIndex        =   8
         Top             =   1290
         Width           =   4575
      End
      Begin VB.ComboBox cboDebit 
         Height          =   315
         Left            =   1320
         Style           =   2  'Dropdown List
         TabIndex        =   6
         Top             =   930
         Width           =   4575
      End
      Begin VB.TextBox txtReference 
         Height          =   285
         Left            =   4320
         MaxLength       =   20
         TabIndex        =   4
         Top             =   240
         Width           =   1575
      End
      Begin VB.TextBox txtDate 
         Height          =   285
         Left            =   1320
         MaxLength       =   10
         TabIndex        =   2
         ToolTipText     =   "dd.mm.yyyy"
         Top             =   240
         Width           =   1215
      End
      Begin VB.Label lblCaption 
         Caption         =   "&Memo:"
         Height          =   255
         Index           =   5
         Left            =   120
         TabIndex        =   11
         Top             =   2070
         Width           =   1095
      End
      Begin VB.Label lblCaption 
         Caption         =   "&Amount:"
         Height          =   255
         Index           =   4
         Left            =   120
         TabIndex        =   9
         Top             =   1710
         Width           =   1095
      End
      Begin VB.Label lblCaption 
         Caption         =   "C&redit:"
         Height          =   255
         Index           =   3
         Left            =   120
         TabIndex        =   7
         Top             =   1335
         Width           =   1095
      End
      Begin VB.Label lblCaption 
         Caption         =   "De&bit:"
         Height          =   255
         Index           =   2
         Left            =   120
         TabIndex        =   5
         Top             =   975
         Width           =   1095
      End
      Begin VB.Label lblCaption 
         Caption         =   "&Reference:"
         Height          =   255
         Index           =   1
         Left            =   3120
         TabIndex        =   3
         Top             =   270
         Width           =   1095
      End
      Begin VB.Label lblCaption 
         Caption         =   "&Date:"
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   1
         Top             =   270
         Width           =   1095
      End
   End
End
Attribute VB_Name = "frmEntry"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
'*******************************************************************
'* frmEntry - enter or change one entry (a debit, a credit, an
'*            amount) with its VAT part
'*
'* Use:  If frmEntry.ShowEntry(TxnID, DefaultAccountID) Then ...
'*       TxnID 0 makes a new entry.
'*******************************************************************
Option Explicit

'///SECTION Declarations

Private Const TAX_NONE = 0
Private Const TAX_STANDARD = 1
Private Const TAX_REDUCED = 2

Private mTxnID As Long
Private mCancelled As Boolean
Private mLoading As Boolean
Private mRates(TAX_NONE To TAX_REDUCED) As Single
Private mTaxAmount As Currency

'///SECTION Public interface

Public Property Get TxnID() As Long
    TxnID = mTxnID
End Property

Public Property Let TxnID(ByVal NewValue As Long)
    mTxnID = NewValue
End Property

Public Function ShowEntry(ByVal TxnID As Long, Optional ByVal DefaultAccount As Long = 0) As Boolean
    mTxnID = TxnID
    mCancelled = True

    FillAccounts DefaultAccount
    If TxnID = 0 Then
        Me.Caption = "New entry"
        txtDate.Text = Format$(Date, "dd.mm.yyyy")
    Else
        Me.Caption = "Entry " & TxnID
        LoadEntry TxnID
    End If

    Me.Show vbModal, frmMain
    ShowEntry = Not mCancelled
    Unload Me
End Function

'///SECTION Form events

Private Sub Form_Load()
    mRates(TAX_NONE) = 0
    mRates(TAX_STANDARD) = Val(IniRead("VAT", "Standard", "7.6"))
    mRates(TAX_REDUCED) = Val(IniRead("VAT", "Reduced", "2.4"))
    optTax(TAX_STANDARD).Caption = "&Standard rate (" & mRates(TAX_STANDARD) & " %)"
    optTax(TAX_REDUCED).Caption = "Re&duced rate (" & mRates(TAX_REDUCED) & " %)"
End Sub

Private Sub Form_QueryUnload(Cancel As Integer, UnloadMode As Integer)
    ' The close box counts as Cancel; ShowEntry unloads the form itself
    If UnloadMode = vbFormControlMenu Then
        Cancel = True
        mCancelled = True
        Me.Hide
    End If
End Sub

Private Sub FillAccounts(ByVal DefaultAccount As Long)
	Dim acc As CAccount

	cboDebit.Clear
	cboCredit.Clear
	For Each acc In gAccounts
		cboDebit.AddItem acc.Code & "  " & acc.Name
		cboDebit.ItemData(cboDebit.NewIndex) = acc.ID
		cboCredit.AddItem acc.Code & "  " & acc.Name
		cboCredit.ItemData(cboCredit.NewIndex) = acc.ID
	Next acc
	If DefaultAccount <> 0 Then SelectItem cboDebit, DefaultAccount
End Sub

Private Sub SelectItem(cbo As ComboBox, ByVal ID As Long)
    Dim i As Integer

    For i = 0 To cbo.ListCount - 1
        If cbo.ItemData(i) = ID Then
            cbo.ListIndex = i
            Exit For
        End If
    Next i
End Sub

Private Sub LoadEntry(ByVal TxnID As Long)
    Dim rs As DAO.Recordset

    mLoading = True
    Set rs = gDB.OpenRecordset("SELECT * FROM Transactions WHERE TxnID = " & TxnID, dbOpenSnapshot)
    If Not rs.EOF Then
        txtDate.Text = Format$(rs!TxnDate, "dd.mm.yyyy")
        txtReference.Text = rs!Reference & ""
        txtAmount.Text = Format$(rs!Amount, "0.00")
        txtMemo.Text = rs!Memo & ""
        SelectItem cboDebit, rs!DebitID
        SelectItem cboCredit, rs!CreditID
        optTax(TAX_NONE).Value = True
    End If
    rs.Close
    mLoading = False
End Sub

'///SECTION Keyboard and VAT

Private Sub txtDate_Validate(Cancel As Boolean)
    Dim vDate As Variant

    If Len(Trim$(txtDate.Text)) = 0 Then Exit Sub
    vDate = ParseStatementDate(txtDate.Text, 0)
    If IsNull(vDate) Then
        Beep
        Cancel = True
    Else
        txtDate.Text = Format$(vDate, "dd.mm.yyyy")
    End If
End Sub

Private Sub txtAmount_KeyPress(KeyAscii As Integer)
    Select Case KeyAscii
        Case vbKey0 To vbKey9, vbKeyBack
            ' digits and backspace are always fine
        Case Asc("."), Asc(",")
            ' one decimal point only; a comma is taken for a point
            If InStr(txtAmount.Text, ".") > 0 Then
                KeyAscii = 0
            Else
                KeyAscii = Asc(".")
            End If
        Case Asc("-")
            If txtAmount.SelStart > 0 Then KeyAscii = 0
        Case Else
            Beep
            KeyAscii = 0
    End Select
End Sub

Private Sub txtAmount_Change()
    If Not mLoading Then UpdateTax
End Sub

Private Sub optTax_Click(Index As Integer)
    UpdateTax
End Sub

Private Sub UpdateTax()
	Dim cAmount As Currency
	Dim nRate As Integer
	Dim i As Integer

	nRate = TAX_NONE
	For i = TAX_NONE To TAX_REDUCED
		If optTax(i).Value Then nRate = i
	Next i

	cAmount = ParseAmount@(txtAmount.Text)
	If nRate = TAX_NONE Or cAmount = 0 Then
		mTaxAmount = 0
	Else
		' Amounts are entered gross: this is the VAT part of it
		mTaxAmount = Round(cAmount * mRates(nRate) / (100 + mRates(nRate)), 2)
		If gSettings.RoundTo5 Then mTaxAmount = RoundTo5@(mTaxAmount)
	End If
	lblTax.Caption = "VAT: " & FormatMoney$(mTaxAmount)
End Sub

'///SECTION Validation

'///CIRCLENOTES Nothing is saved before ValidateEntry passes

Private Function ValidateEntry() As Boolean
    Dim vDate As Variant
    Dim cAmount As Currency
    Dim sMsg As String
    Dim ctlFocus As Control

    vDate = ParseStatementDate(txtDate.Text, 0)
    cAmount = ParseAmount@(txtAmount.Text)

    If IsNull(vDate) Then
        sMsg = "Please enter the date as dd.mm.yyyy."
        Set ctlFocus = txtDate
    ElseIf IsPeriodClosed(PeriodKey$(vDate)) Then
        sMsg = "The period " & PeriodKey$(vDate) & " is closed. Date the entry in the current period (" & gSettings.LastPeriod & ") and say in the memo which month it belongs to."
        Set ctlFocus = txtDate
    ElseIf cboDebit.ListIndex < 0 Or cboCredit.ListIndex < 0 Then
        sMsg = "Please choose both the debit and the credit account."
        If cboDebit.ListIndex < 0 Then Set ctlFocus = cboDebit Else Set ctlFocus = cboCredit
    ElseIf cboDebit.ItemData(cboDebit.ListIndex) = cboCredit.ItemData(cboCredit.ListIndex) Then
        sMsg = "The debit and the credit account are the same."
        Set ctlFocus = cboCredit
    ElseIf cAmount <= 0 Then
        sMsg = "Please enter an amount greater than zero."
        Set ctlFocus = txtAmount
    Else
        ' Warn, but let the user go on, for unusually large amounts and dates far away
        If cAmount > 100000 Then
            If MsgBox("The amount " & FormatMoney$(cAmount) & " is unusually large. Is it right?", vbQuestion + vbYesNo, APP_TITLE) = vbNo Then
                Set ctlFocus = txtAmount
            End If
        End If
        If ctlFocus Is Nothing Then
            If Abs(DateDiff("d", vDate, Date)) > 62 Then
                If MsgBox("The date " & Format$(vDate, "dd.mm.yyyy") & " is more than two months away from today. Is it right?", vbQuestion + vbYesNo, APP_TITLE) = vbNo Then
                    Set ctlFocus = txtDate
                End If
            End If
        End If
    End If

    If Len(sMsg) > 0 Then MsgBox sMsg, vbExclamation, Me.Caption
    If ctlFocus Is Nothing Then
        ValidateEntry = True
    Else
        ctlFocus.SetFocus
        If TypeOf ctlFocus Is TextBox Then
            ctlFocus.SelStart = 0
            ctlFocus.SelLength = Len(ctlFocus.Text)
        End If
    End If
End Function

Private Function FindAccountByCode(ByVal Code As String) As Long
    Dim acc As CAccount

    For Each acc In gAccounts
        If acc.Code = Code Then
            FindAccountByCode = acc.ID
            Exit Function
        End If
    Next acc
End Function

Private Sub cmdOK_Click()
    Dim nDebit As Long, nCredit As Long
    Dim nVatAccount As Long
    Dim cAmount As Currency
    Dim nRate As Integer
    Dim i As Integer

    If Not ValidateEntry() Then Exit Sub

    nDebit = cboDebit.ItemData(cboDebit.ListIndex)
    nCredit = cboCredit.ItemData(cboCredit.ListIndex)
    cAmount = ParseAmount@(txtAmount.Text)
    For i = TAX_NONE To TAX_REDUCED
        If optTax(i).Value Then nRate = i
    Next i

    On Error GoTo SaveFailed
    ShowBusy True
    If mTxnID <> 0 Then DeleteTransaction mTxnID

    If nRate = TAX_NONE Or mTaxAmount = 0 Then
        mTxnID = PostTransaction(CDate(ParseStatementDate(txtDate.Text, 0)), txtReference.Text, nDebit, nCredit, cAmount, txtMemo.Text)
    Else
        ' Ledger.ini: VatAccounts=1=1170;2=1171 (input VAT account per rate)
        nVatAccount = FindAccountByCode(Lookup$(CStr(nRate), IniRead("VAT", "VatAccounts", "1=1170;2=1170")))
        If nVatAccount = 0 Then Err.Raise vbObjectError + 201, "cmdOK_Click", "The VAT account for this rate is missing: see VatAccounts in the [VAT] section of Ledger.ini."
        cAmount = cAmount - mTaxAmount
        mTxnID = PostTransaction(CDate(ParseStatementDate(txtDate.Text, 0)), txtReference.Text, nDebit, nCredit, cAmount, txtMemo.Text)
        PostTransaction CDate(ParseStatementDate(txtDate.Text, 0)), txtReference.Text, nVatAccount, nCredit, mTaxAmount, "VAT " & mRates(nRate) & " % on " & txtMemo.Text
    End If
    ShowBusy False

    mCancelled = False
    Me.Hide
    Exit Sub

SaveFailed:
    ShowBusy False
    ReportError "frmEntry.cmdOK_Click"
End Sub

Private Sub cmdCancel_Click()
    mCancelled = True
    Me.Hide
End Sub

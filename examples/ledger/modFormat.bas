Attribute VB_Name = "modFormat"
'*******************************************************************
'* modFormat - number, date and text helpers
'*
'* Most of these come from the old 16-bit cash book and keep their
'* old declarations and type suffixes: the report code and a few
'* customer macros still call them by their suffixed names.
'*******************************************************************
'///HALF
Option Explicit

' Rounding to 5 Rappen was asked for by the café Müller in Basel
' (1997); it is switched on with RoundTo5=1 in Ledger.ini.

Const FIELD_SEP = ","
Const QUOTE_CHAR = """"

'///SECTION

Function Total% (Counts() As Integer)
	Dim i As Integer
	Dim t As Integer

	t = 0
	For i = LBound(Counts) To UBound(Counts)
		t = t + Counts(i)
	Next i
	Total% = t
End Function

Function Lookup$ (ByVal Key As String, ByVal Table As String)
	' Table holds "key=value;key=value;..." as read from Ledger.ini
	Dim p As Integer, q As Integer

	Lookup$ = ""
	p = InStr(1, ";" & Table, ";" & Key & "=", vbTextCompare)
	If p = 0 Then Exit Function
	p = p + Len(Key) + 1
	q = InStr(p, Table & ";", ";")
	Lookup$ = Mid$(Table, p, q - p)
End Function

Function Occurs& (ByVal Text As String, ByVal Char As String)
    Dim n As Long
    Dim p As Long

    n = 0
    p = InStr(Text, Char)
    Do While p > 0
        n = n + 1
        p = InStr(p + Len(Char), Text, Char)
    Loop
    Occurs& = n
End Function

Function Ratio! (ByVal Part As Currency, ByVal Whole As Currency)
    If Whole = 0 Then
        Ratio! = 0
    Else
        Ratio! = CSng(Part / Whole)
    End If
End Function

'///LINE

Function ParseAmount@ (ByVal Text As String)
	' Accepts 1,234.50  (1,234.50)  -1234.5  1234.50- and 1'234.50
	Dim s As String
	Dim bNeg As Boolean
	Dim i As Integer, c As String

	s = Trim$(Text)
	If Left$(s, 1) = "(" And Right$(s, 1) = ")" Then
		bNeg = True
		s = Mid$(s, 2, Len(s) - 2)
	ElseIf Right$(s, 1) = "-" Then
		bNeg = True
		s = Left$(s, Len(s) - 1)
	ElseIf Left$(s, 1) = "-" Then
		bNeg = True
		s = Mid$(s, 2)
	End If

	' Drop thousands separators; keep digits and the decimal point
	For i = Len(s) To 1 Step -1
		c = Mid$(s, i, 1)
		If c = "," Or c = "'" Or c = " " Then s = Left$(s, i - 1) & Mid$(s, i + 1)
	Next i

    If Len(s) = 0 Or Not IsNumeric(s) Then
        ParseAmount@ = 0
    ElseIf bNeg Then
        ParseAmount@ = -CCur(s)
    Else
        ParseAmount@ = CCur(s)
    End If
End Function

Function RoundTo5@ (ByVal Amount As Currency)
    Dim c As Currency

    ' To the nearest 0.05; halves go away from zero like the till does
    c = Int(Abs(Amount) * 20 + 0.5) / 20
    If Amount < 0 Then c = -c
    RoundTo5@ = c
End Function

Function PreciseInterest# (ByVal Principal As Currency, ByVal RatePct As Double, ByVal Days As Integer)
    ' Day count 365, no compounding; the caller rounds the result
    PreciseInterest# = CDbl(Principal) * RatePct / 100# * Days / 365#
End Function

'///LINE

Function FormatMoney$ (ByVal Amount As Currency)
    Dim s As String

    If gSettings.RoundTo5 Then Amount = RoundTo5@(Amount)
    Select Case gSettings.DecimalPlaces
        Case 0
            s = Format$(Amount, "#,##0;(#,##0)")
        Case 3
            s = Format$(Amount, "#,##0.000;(#,##0.000)")
        Case 4
            s = Format$(Amount, "#,##0.0000;(#,##0.0000)")
        Case Else
            s = Format$(Amount, "#,##0.00;(#,##0.00)")
    End Select
    FormatMoney$ = s
End Function

Function PadLeft$ (ByVal s As String, ByVal Width As Integer)
	If Len(s) >= Width Then
		PadLeft$ = Right$(s, Width)
	Else
		PadLeft$ = Space$(Width - Len(s)) & s
	End If
End Function

Function PadRight$ (ByVal s As String, ByVal Width As Integer)
	If Len(s) >= Width Then
		PadRight$ = Left$(s, Width)
	Else
		PadRight$ = s & Space$(Width - Len(s))
	End If
End Function

Function DaysInMonth% (ByVal Y As Integer, ByVal M As Integer)
    Select Case M
        Case 1, 3, 5, 7, 8, 10, 12
            DaysInMonth% = 31
        Case 4, 6, 9, 11
            DaysInMonth% = 30
        Case 2
            If (Y Mod 4 = 0 And Y Mod 100 <> 0) Or Y Mod 400 = 0 Then
                DaysInMonth% = 29
            Else
                DaysInMonth% = 28
            End If
        Case Else
            DaysInMonth% = 0
    End Select
End Function

Function PeriodKey$ (ByVal D As Variant)
    ' "1999-07" for any date in July 1999; empty for Null or no date
    If IsNull(D) Then
        PeriodKey$ = ""
    ElseIf Not IsDate(D) Then
        PeriodKey$ = ""
    Else
        PeriodKey$ = Format$(CDate(D), "yyyy-mm")
    End If
End Function

Function PeriodEnd (ByVal Key As String) As Date
    Dim Y As Integer, M As Integer

    Y = Val(Left$(Key, 4))
    M = Val(Mid$(Key, 6, 2))
    PeriodEnd = DateSerial(Y, M, DaysInMonth%(Y, M))
End Function

'///LINE

Sub SplitCsvLine (ByVal Text As String, Fields() As String)
	' Splits one line of a bank statement. Quoted fields may hold the
	' separator and doubled quotes ("Smith, ""Jr""" is one field).
	Dim n As Integer
	Dim i As Integer
	Dim c As String
	Dim sField As String
	Dim bQuoted As Boolean

	n = 0
	ReDim Fields(0 To 15)
	i = 1
	While i <= Len(Text)
		c = Mid$(Text, i, 1)
		If bQuoted Then
			If c = QUOTE_CHAR Then
				If Mid$(Text, i + 1, 1) = QUOTE_CHAR Then
					sField = sField & QUOTE_CHAR
					i = i + 1
				Else
					bQuoted = False
				End If
			Else
				sField = sField & c
			End If
		ElseIf c = QUOTE_CHAR Then
			bQuoted = True
		ElseIf c = FIELD_SEP Or c = ";" Then
        If n > UBound(Fields) Then ReDim Preserve Fields(0 To n + 15)
        Fields(n) = Trim$(sField)
        n = n + 1
        sField = ""
		Else
			sField = sField & c
		End If
		i = i + 1
	Wend

	If n > UBound(Fields) Then ReDim Preserve Fields(0 To n)
	Fields(n) = Trim$(sField)
	ReDim Preserve Fields(0 To n)
End Sub

Function ParseStatementDate (ByVal Text As String, ByVal Style As Integer) As Variant
	' Style 0: dd.mm.yyyy (Swiss banks), 1: mm/dd/yyyy, 2: yyyy-mm-dd
	Dim D As Integer, M As Integer, Y As Integer
	Dim Parts() As String

	ParseStatementDate = Null
	Text = Trim$(Text)
	If Len(Text) < 6 Then Exit Function

	Select Case Style
		Case 0
			Parts = Split(Text, ".")
			If UBound(Parts) <> 2 Then Exit Function
			D = Val(Parts(0)): M = Val(Parts(1)): Y = Val(Parts(2))
		Case 1
			Parts = Split(Text, "/")
			If UBound(Parts) <> 2 Then Exit Function
			M = Val(Parts(0)): D = Val(Parts(1)): Y = Val(Parts(2))
		Case Else
			Parts = Split(Text, "-")
			If UBound(Parts) <> 2 Then Exit Function
			Y = Val(Parts(0)): M = Val(Parts(1)): D = Val(Parts(2))
	End Select

	If Y < 100 Then Y = Y + IIf(Y < 50, 2000, 1900)
	If M >= 1 And M <= 12 Then
		If D >= 1 And D <= DaysInMonth%(Y, M) Then ParseStatementDate = DateSerial(Y, M, D)
	End If
End Function

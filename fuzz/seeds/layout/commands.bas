Attribute VB_Name = "Demo"
'///SECTION Globals
Dim total As Long
'*****
Public Function Sum%(ByVal a As Integer)
	If a > 0 Then
		Sum = a + Total(a) + Weight(a) * Rate(b) + Weight(a) * Rate(b) + Weight(a) * Rate(b) + Last(c)
	Else
		Select Case a
		Case 1
		End Select
	End If
End Function
Private Sub Demo()
  '///RECTNOTES a note
  '///CIRCLENOTES another
  '///EYENOTES look
  Do While x < 10
    For i = 1 To 2
    Next
  Loop
  '///PAGE
  While y
  Wend
  '///LINE
End Sub

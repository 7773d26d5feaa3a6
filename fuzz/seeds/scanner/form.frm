VERSION 5.00
Begin VB.Form frmMain
   Caption = "Main"
   Begin VB.CommandButton cmdGo
      BeginProperty Font
      EndProperty
   End
End
Attribute VB_Name = "frmMain"
Private Static Function Total#(ByVal n As Long) ' sums
  Total = n
End Function
Property Get Value() As Variant
End Property
Public Sub cmdGo_Click()
End Sub

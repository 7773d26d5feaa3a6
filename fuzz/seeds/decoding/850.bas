Attribute VB_Name = "Café"
Sub Main()
  ' ‚ •\ Ã© ï»¿
  x = ""End Sub
‚
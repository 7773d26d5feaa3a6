Attribute VB_Name = "URIAGE"
' 売上集計モジュール：一日の売上を表示する
Option Explicit

Global Total As Currency

Sub AddSale (ByVal Amount As Currency)
    ' 合計に加える
    Total = Total + Amount
End Sub

Function Zeikomi (ByVal Amount As Currency) As Currency
    Rem 消費税を加える
    Zeikomi = Amount * 1.1 ' 税込金額
End Function

Sub ShowTotal ()
    Dim Path As String
    Path = "C:\売上\データ.TXT"
    If Total > 0 Then
        MsgBox "本日の合計は " & Format$(Zeikomi(Total), "#,##0") & " 円です", 64, "売上集計"
    Else
        MsgBox "売上はありません", 48, "�
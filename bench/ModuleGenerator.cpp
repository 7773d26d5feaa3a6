/*
 * Builds a module as CRLF-ended text: a three-line header, then numbered copies of one twenty-line
 * procedure until the wanted length is reached. Nothing in it is random, so the same count gives
 * the same bytes and runs can be compared.
 */
#include "ModuleGenerator.h"

namespace vellix::bench {

// Only whole procedures are added, so the result can run past `lines` by up to 19: for 7000, the
// header and 350 procedures make 7003 lines. A count of 3 or less gives the header alone.
QByteArray MakeModule(int lines) {
    QByteArray text = "Attribute VB_Name = \"modBig\"\r\nOption Explicit\r\n\r\n";
    int n = 3;
    for (int proc = 0; n < lines; ++proc) {
        const QByteArray id = QByteArray::number(proc);
        const QByteArray body[] = {
            "'***************************************************************",
            "' Posts batch " + id + " and returns the number of rows it touched",
            "Public Function PostBatch" + id +
                "& (ByVal Account As Long, ByVal Amount As Currency)",
            "    Dim i As Long, s As String, rs As Recordset",
            "    Set rs = gDB.OpenRecordset(\"SELECT t.TxnID, t.TxnDate, t.Amount, t.Memo FROM "
            "Transactions AS t INNER JOIN Accounts AS a ON t.AccountID = a.AccountID WHERE "
            "t.AccountID = \" & Account & \" ORDER BY t.TxnDate\", dbOpenSnapshot)",
            "    For i = 1 To rs.RecordCount",
            "        If rs!Amount > Amount Then",
            "\t\tSelect Case rs!Kind",
            "\t\tCase 1, 2",
            "                s = s & Format$(rs!Amount, \"#,##0.00\") & \" \" & rs!Memo & "
            "vbCrLf ' keeps the memo's own \"quotes\"",
            "\t\tCase Else",
            "                Call ReportError(\"PostBatch" + id +
                "\", \"Unexpected kind \" & "
                "rs!Kind & \" in transaction \" & rs!TxnID & \" of account \" & Account)",
            "\t\tEnd Select",
            "        ElseIf rs!Amount = 0 Then",
            "            Do While Not rs.EOF: rs.MoveNext: Loop",
            "        End If",
            "    Next i",
            "    PostBatch" + id + " = Len(s)",
            "End Function",
            "",
        };
        for (const QByteArray& line : body) {
            text += line + "\r\n";
            // Counted line by line, so the length stays right when the procedure's text changes.
            ++n;
        }
    }
    return text;
}

} // namespace vellix::bench

/*
 * Builds one JSON document with the writer and checks it twice: as text, for key order and layout,
 * and through Qt's parser, for validity and values.
 */
#include "cli/JsonWriter.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace vellix;

TEST(JsonWriter, KeepsKeyOrderAndParses) {
    JsonWriter json;
    json.BeginObject();
    json.Key("zeta").Value(1);
    // The NUL is appended separately because one inside the literal would end the string there.
    json.Key("alpha").Value(QString::fromUtf8("quote \" back \\ tab \t nul ") + QChar(0) + "é😀");
    json.Key("list").BeginArray();
    json.BeginObject(true);
    json.Key("b").Value(true);
    json.Key("a").Value(false);
    json.EndObject();
    json.EndArray();
    json.Key("empty").BeginArray();
    json.EndArray();
    json.EndObject();

    const QByteArray text = json.Text();
    // Order is checked in the text because QJsonObject sorts its keys.
    EXPECT_LT(text.indexOf("zeta"), text.indexOf("alpha"));
    EXPECT_NE(text.indexOf("{\"b\": true, \"a\": false}"), -1) << text.toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    EXPECT_EQ(doc.object()["alpha"].toString(),
              QString::fromUtf8("quote \" back \\ tab \t nul ") + QChar(0) + "é😀");
    EXPECT_TRUE(doc.object()["empty"].toArray().isEmpty());
}

#pragma once
// A small streaming JSON writer that keeps keys in the order they are written (the
// outline, the page dump and the settings read best in their own order, which a Qt JSON
// object would sort away). Objects and arrays opened "compact" are written on one line.

#include <QByteArray>
#include <QString>
#include <vector>

namespace vellix {

class JsonWriter {
public:
    void BeginObject(bool compact = false);
    void EndObject();
    void BeginArray(bool compact = false);
    void EndArray();

    // Writes the key of the next value inside an object.
    JsonWriter& Key(const char* name);

    void Value(const QString& text);
    void Value(const char* text) { Value(QString::fromUtf8(text)); }
    void Value(long long number);
    void Value(int number) { Value(static_cast<long long>(number)); }
    void Value(double number);
    void Value(bool flag);

    const QByteArray& Text() const { return out_; }

private:
    struct Level {
        bool compact;
        bool empty;
    };
    void BeforeValue();
    void Open(char bracket, bool compact);
    void Close(char bracket);
    void NewLine();

    QByteArray out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

// Quotes and escapes text for JSON.
QByteArray JsonQuote(const QString& text);

} // namespace vellix

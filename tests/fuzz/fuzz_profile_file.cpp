// Fuzzes the settings file: any file content, every key read with its encoding, one key
// written and read back.
// Input: one byte choosing the key to write, the value's bytes up to a NUL (a text as UTF-8;
// the first bytes of it for a boolean, an integer or a date), then the file's bytes.
// Properties: no crash and no failure other than a stored date the parser refuses; a value
// read is at most kMaxProfileValueLength characters; the settings loaded from any file keep
// every number within its bounds; the written value reads back (a text as its first line);
// every line of the file but the key's own survives, in order; writing the same value again
// leaves the file alone; a batch stores the same bytes.
#include "FuzzSupport.h"

#include "engine/Errors.h"
#include "engine/IniValues.h"
#include "engine/ProfileFile.h"
#include "engine/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUtf8StringView>

using namespace horalog;
using horalog::fuzz::Check;

namespace {

qsizetype Characters(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return count;
}

QByteArray ReadAll(const QString &path) {
    QFile file(path);
    Check(file.open(QIODevice::ReadOnly), "the settings file can be read back");
    return file.readAll();
}

void WriteAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
          "the input can be written to a file");
}

void ReadEveryKey(const ProfileFile &file) {
    for (const Setting &s : kSettings)
        if (const std::optional<QString> value = file.ReadValue(View(s.section), View(s.key)))
            Check(Characters(*value) <= kMaxProfileValueLength, "a value read is cut at the length limit", *value);
    // Every reading rule at once; a stored date the parser refuses is reported, not thrown.
    const SettingsValue v = LoadSettingsFile(file).value;
    for (const Setting &s : kSettings) {
        if (const auto *p = std::get_if<PositionField>(&s.field))
            Check(v.*p->field >= p->minimum && (v.*p->field <= p->maximum || p->field == &SettingsValue::minBetween),
                  "a loaded position is within its bounds", QString::number(v.*p->field));
        if (const auto *e = std::get_if<ElementField>(&s.field))
            Check(v.format.line.*e->field >= e->minimum && v.format.line.*e->field <= e->maximum,
                  "a loaded element is within its bounds", QString::number(v.format.line.*e->field));
    }
    Check(v.minBetween <= v.maxBetween, "the loaded minimum gap is at most the maximum");
    Check(v.startDate >= *EncodeDate(1900, 1, 1) && v.startDate <= *EncodeDate(9999, 12, 31),
          "the loaded start date is one the date picker offers", QString::number(v.startDate));
}

// Writes the setting from the value's bytes and checks that it reads back.
void WriteAndReadBack(ProfileFile &file, const Setting &s, const QByteArray &value) {
    const QAnyStringView section = View(s.section), key = View(s.key);
    std::int32_t number = 0;
    std::memcpy(&number, value.constData(), std::min<std::size_t>(sizeof number, value.size()));
    switch (TypeOf(s)) {
    case SettingType::Boolean: {
        const bool on = number & 1;
        WriteBool(file, section, key, on);
        Check(ReadBool(file, section, key, !on) == on, "a boolean reads back");
        break;
    }
    case SettingType::Integer:
        WriteInteger(file, section, key, number);
        Check(ReadInteger(file, section, key, number ^ 1) == number, "an integer reads back", QString::number(number));
        break;
    case SettingType::Text: {
        const QString text = QString::fromUtf8(value);
        WriteText(file, section, key, text);
        const QString expected = FirstLine(text).toString();
        const QString read = file.ReadString(section, key, QStringLiteral("(missing)"));
        // Only the length limit may shorten the first line.
        Check(read == expected || (Characters(read) == kMaxProfileValueLength && expected.startsWith(read)),
              "a text reads back as its first line", read + QStringLiteral(" | expected ") + expected);
        break;
    }
    case SettingType::Date: {
        const auto span = static_cast<std::uint32_t>(kMaxDayNumber - kMinDayNumber + 1);
        const TDateTime date = kMinDayNumber + static_cast<std::int32_t>(static_cast<std::uint32_t>(number) % span);
        WriteDate(file, section, key, date);
        Check(ReadDate(file, section, key, *EncodeDate(2050, 1, 1)) == date, "a date reads back", QString::number(date));
        break;
    }
    }
}

// The file's lines, each with its line break (LF or CR LF; the last line may have none).
QList<QByteArrayView> Lines(const QByteArray &bytes) {
    QList<QByteArrayView> lines;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const qsizetype feed = bytes.indexOf('\n', pos);
        const qsizetype next = feed < 0 ? bytes.size() : feed + 1;
        lines.append(QByteArrayView(bytes).sliced(pos, next - pos));
        pos = next;
    }
    return lines;
}

// A line kept as it was. A last line without a line break may gain one of either kind; a
// file that holds nothing but a byte order mark has no line yet, and the first follows it.
bool Kept(QByteArrayView old, QByteArrayView now) {
    if (old == now)
        return true;
    if (old.endsWith('\n') || !now.startsWith(old))
        return false;
    const QByteArrayView added = now.sliced(old.size());
    return added == "\n" || added == "\r\n" || old == "\xEF\xBB\xBF";
}

// "key =" after optional blanks, the name compared case-insensitively as the reader does.
bool IsKeyLine(QByteArrayView line, std::string_view key) {
    const QByteArrayView trimmed = line.trimmed();
    const qsizetype equals = trimmed.indexOf('=');
    if (equals <= 0)
        return false;
    const QByteArrayView name = trimmed.first(equals).trimmed();
    return QAnyStringView::compare(QUtf8StringView(name.data(), name.size()), View(key), Qt::CaseInsensitive) == 0;
}

// Every line of before is in after, in order, except at most the key's own line; lines
// may only be added. Kept leading and trailing lines are matched first; what remains of
// before must then be that one line at the most.
void CheckForeignContentKept(const QByteArray &before, const QByteArray &after, std::string_view key) {
    const QList<QByteArrayView> old = Lines(before), now = Lines(after);
    qsizetype head = 0;
    while (head < old.size() && head < now.size() && Kept(old[head], now[head]))
        ++head;
    qsizetype tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           Kept(old[old.size() - 1 - tail], now[now.size() - 1 - tail]))
        ++tail;
    const qsizetype removed = old.size() - head - tail;
    const QString where = QStringLiteral("line %1 of %2").arg(head + 1).arg(old.size());
    Check(removed <= 1, "the other lines of the file survive in order", where);
    if (removed == 1)
        Check(IsKeyLine(old[head], key), "only the key's own line is changed", where);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("fuzz.INI"));
    fuzz::InputReader input(data, size);
    const Setting &setting = kSettings[input.Byte() % kSettings.size()];
    const QByteArray value = input.UntilNul();
    const QByteArray before = input.Rest();
    WriteAll(path, before);

    ProfileFile file(path);
    ReadEveryKey(file);
    WriteAndReadBack(file, setting, value);
    const QByteArray after = ReadAll(path);
    CheckForeignContentKept(before, after, setting.key);

    WriteAndReadBack(file, setting, value);
    Check(ReadAll(path) == after, "writing the same value again leaves the file alone");

    // The same write inside a batch, as the settings save makes it, stores the same bytes.
    WriteAll(path, before);
    file.BeginBatch();
    WriteAndReadBack(file, setting, value);
    file.CommitBatch();
    Check(ReadAll(path) == after, "a batch stores what a single write stores");
    return 0;
}

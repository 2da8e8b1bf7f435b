// SPDX-License-Identifier: Apache-2.0
// 400 hostile settings files through the real window, in two locales: what start-up says,
// the lines one Generate makes and the bytes a save writes must stay as the build that
// recorded HostileWindowDigests.txt made them (the window before the format choices became
// its own value, when the format dialog still held them). HORALOG_WRITE_HOSTILE_DIGESTS=path
// writes the digests of this build to path instead of comparing.
#include "ProgramFolder.h"
#include "ScratchFiles.h"
#include "TestSeams.h"
#include "engine/format/FormatSettings.h"
#include "engine/io/ProgramPaths.h"
#include "engine/run/Random.h"
#include "engine/settings/SettingsTable.h"
#include "Application.h"
#include "uHoralog.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QMap>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace horalog;

namespace {

constexpr int kFileCount = 400;

// Values that a hand, another program or a broken disk may leave in any key.
std::vector<QByteArray> HostileValues() {
    std::vector<QByteArray> values = {
        "",
        "1",
        "0",
        "-1",
        "$1",
        "0x1",
        "yes",
        "TRUE",
        " 1 ",
        "32767",
        "-32769",
        "99999999999999999999",
        "2147483648",
        "1e3",
        "3.5",
        "\"quoted\"",
        "\"",
        "a=b",
        ";comment",
        "[Section]",
        "\xc3\xa9",
        "\xe6\x97\xa5\xe6\x9c\xac",
        "\xff\xfe",
        "\t",
        "%",
        "Europe/Berlin",
        "local",
        "Nowhere/City",
        "America/New_York",
        "offset",
        "abbreviation",
        " OFFSET ",
        "12/31/9999",
        "1/1/1900",
        "2/30/2050",
        "13/1/2050",
        "01-01-2050",
        "2050-01-01",
        "0/0/0",
        "\\n",
        "\\",
        "\x01\x02",
        "\xc0\xaf",
        "  spaced  ",
        "\"a\"b\"",
        "2",
        "3",
        "-2",
        "100",
        "1440",
        "23",
        "24",
    };
    values.push_back(QByteArray(40000, 'x')); // longer than a line edit holds
    values.push_back(QByteArray(300, '%'));
    return values;
}

std::vector<std::pair<QByteArray, QByteArray>> HostileKeys() {
    std::vector<std::pair<QByteArray, QByteArray>> keys;
    for (const Setting &setting : kSettings)
        keys.emplace_back(QByteArray(setting.section.data(), static_cast<qsizetype>(setting.section.size())),
                          QByteArray(setting.key.data(), static_cast<qsizetype>(setting.key.size())));
    keys.emplace_back("Settings", "TimeZone");
    keys.emplace_back("TimeFormatTab", "ZoneShown");
    keys.emplace_back("Settings", "4DigitYear");
    keys.emplace_back("Settings", "Unknown");
    keys.emplace_back("settings", "qty");
    return keys;
}

// The file of case n, the same on every run: absent for 0, bytes at random now and then,
// else some keys (often those of one group, so that the format options clash) with hostile
// values, sections repeated, lines without "=", a byte order mark, CRLF line ends.
std::optional<QByteArray> HostileFile(int n) {
    if (n == 0)
        return std::nullopt;
    std::mt19937 random(static_cast<std::uint32_t>(n));
    const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    static const std::vector<QByteArray> values = HostileValues();
    static const std::vector<std::pair<QByteArray, QByteArray>> keys = HostileKeys();
    if (n % 37 == 0) {
        QByteArray bytes;
        for (std::size_t i = 0, size = 1 + pick(400); i < size; ++i)
            bytes += static_cast<char>(random() & 0xff);
        return bytes;
    }
    const bool crlf = n % 5 == 0;
    QByteArray file = n % 7 == 0 ? QByteArray("\xef\xbb\xbf") : QByteArray();
    const std::size_t entries = 1 + pick(10);
    const std::size_t around = pick(keys.size());
    for (std::size_t i = 0; i < entries; ++i) {
        // Half the keys near one another: the options of one group, the rows of one kind.
        const std::size_t key = i % 2 ? pick(keys.size()) : (around + pick(6)) % keys.size();
        QByteArray value = random() % 3 ? values[pick(values.size())] : (random() % 2 ? "1" : "0");
        file += '[' + keys[key].first + ']' + (crlf ? "\r\n" : "\n");
        if (random() % 11 == 0)
            file += keys[key].second + (crlf ? "\r\n" : "\n");
        else
            file += keys[key].second + '=' + value + (crlf ? "\r\n" : "\n");
    }
    return file;
}

QByteArray Hex(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex(); }

// What the window does with the file: start-up's messages, one Generate's lines and the
// bytes a save then writes, each as its digest.
QByteArray RunThroughWindow(int n, const FormatSettings &locale) {
    const ProgramFolder folder;
    const SeamRecorder seams;
    SetCurrentFormatSettings(locale);
    SetRandSeed(static_cast<std::uint32_t>(n) * 7919u);
    const QString path = SettingsFilePath();
    if (const std::optional<QByteArray> file = HostileFile(n))
        PutFile(path, *file);
    std::unique_ptr<THoralog> window = CreateHoralogWindows();
    const QStringList started = seams.messages;
    RunGuarded([&] { window->bGoClick(); });
    const QStringList generated = seams.messages.mid(started.size());
    const QStringList lines = ListLines(*window);
    RunGuarded([&] { window->SaveSettings(); });
    const QStringList saving = seams.messages.mid(started.size() + generated.size());
    window.reset();
    return Hex(started.join(u'\n').toUtf8()) + ' ' + Hex(generated.join(u'\n').toUtf8()) + ' ' +
           Hex(lines.join(u'\n').toUtf8()) + ' ' + Hex(saving.join(u'\n').toUtf8()) + ' ' + Hex(FileBytes(path));
}

QMap<QByteArray, QByteArray> RunAll() {
    const std::pair<const char *, FormatSettings> locales[] = {
        {"en", FormatSettings::UsEnglish()},
        {"de", FormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany))},
    };
    QMap<QByteArray, QByteArray> digests;
    for (int n = 0; n < kFileCount; ++n)
        for (const auto &[name, locale] : locales)
            digests.insert(QByteArray::number(n).rightJustified(3, '0') + ' ' + name, RunThroughWindow(n, locale));
    return digests;
}

const char kDigestsPath[] = HORALOG_SOURCE_DIR "/tests/support/HostileWindowDigests.txt";

TEST(HostileWindow, FilesGiveTheSameMessagesLinesAndSavedBytesAsBefore) {
    const QMap<QByteArray, QByteArray> digests = RunAll();
    if (const QByteArray out = qgetenv("HORALOG_WRITE_HOSTILE_DIGESTS"); !out.isEmpty()) {
        QByteArray text;
        for (auto it = digests.cbegin(); it != digests.cend(); ++it)
            text += it.key() + ' ' + it.value() + '\n';
        PutFile(QString::fromLocal8Bit(out), text);
        GTEST_SKIP() << "digests written to " << out.toStdString();
    }
    QFile recorded(QString::fromUtf8(kDigestsPath));
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    int compared = 0;
    while (!recorded.atEnd()) {
        const QByteArray line = recorded.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QByteArray key = line.left(6);
        ASSERT_TRUE(digests.contains(key)) << line.toStdString();
        // messages at start-up, at Generate, the lines, messages at saving, the saved bytes
        EXPECT_EQ(digests.value(key), line.mid(7)) << "case " << key.toStdString();
        ++compared;
    }
    EXPECT_EQ(compared, digests.size());
}

} // namespace

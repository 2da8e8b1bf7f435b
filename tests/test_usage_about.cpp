// SPDX-License-Identifier: Apache-2.0
// The help window (loading the document beside the program, its failures) and the about box.
#include "uAbout.h"
#include "uUsage.h"

#include "HostileFiles.h"
#include "ProgramFolder.h"
#include "ScratchFiles.h"
#include "TestSeams.h"
#include "ProgramIcon.h"
#include "engine/io/ProgramPaths.h"
#include "engine/program/Language.h"
#include "rtf/RtfReader.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace horalog;
using namespace horalog::test;

namespace {

const QString kShippedSentence =
    QStringLiteral("Horalog makes lists of random date and time stamps that always go forward");

// The program is pretended to live in a fresh folder, so that each test puts there the help
// document it needs.
class HelpFolder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    static void WriteDocument(const QByteArray &bytes) { PutFile(HelpFilePath(), bytes); }

    static void CopyShippedDocument() {
        QFile shipped(QStringLiteral(HORALOG_SOURCE_DIR "/resources/horalog.DOC"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        WriteDocument(shipped.readAll());
    }

    // Whether the first occurrence of text in the view is bold.
    static bool BoldInView(const TUsageBox &box, const QString &text) {
        QTextCursor found = box.reUsage->document()->find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        return !found.isNull() && found.charFormat().fontWeight() == QFont::Bold;
    }

    ProgramFolder folder_;
};

void ExpectCentredOnScreen(const QWidget &window) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centre = window.pos() + QPoint(window.width() / 2, window.height() / 2);
    EXPECT_LE((centre - area.center()).manhattanLength(), 2);
}

TEST_F(HelpFolder, ShowsTheShippedDocumentAsRichText) {
    CopyShippedDocument();
    TUsageBox box(nullptr);
    const QString text = box.reUsage->toPlainText();
    EXPECT_TRUE(text.contains(kShippedSentence));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Kelvar & Pellam\u2019s Horalog")));
    // Nothing of the RTF markup or its skipped tables shows.
    EXPECT_FALSE(text.contains(u'\\'));
    EXPECT_FALSE(text.contains(QStringLiteral("Arial")));
    EXPECT_FALSE(text.contains(QStringLiteral("Written by hand")));
    EXPECT_TRUE(BoldInView(box, QStringLiteral("What Horalog is for")));
    EXPECT_TRUE(BoldInView(box, QStringLiteral("Timestamps desired")));
    EXPECT_FALSE(BoldInView(box, kShippedSentence));
    // Opened at the top.
    EXPECT_EQ(box.reUsage->textCursor().position(), 0);
}

TEST_F(HelpFolder, ShowsOtherTextAsPlainText) {
    WriteDocument("My own notes\r\n{\\b not bold}, caf\xe9\r\n");
    TUsageBox box(nullptr);
    EXPECT_EQ(box.reUsage->toPlainText(), QString::fromUtf8("My own notes\n{\\b not bold}, café\n"));
    EXPECT_FALSE(BoldInView(box, QStringLiteral("not bold")));
}

TEST_F(HelpFolder, MissingDocumentReportsItsPathAndStillOpens) {
    SeamRecorder seams;
    TUsageBox box(nullptr);
    EXPECT_EQ(seams.messages, QStringList{QStringLiteral("Cannot open file ") + HelpFilePath() + u'.'});
    EXPECT_EQ(seams.captions, QStringList{ApplicationTitle()});
    EXPECT_TRUE(box.reUsage->document()->isEmpty());
    box.show();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.size(), QSize(492, 327));
}

TEST_F(HelpFolder, UnreadableDocumentReportsItsPath) {
    ASSERT_TRUE(QDir().mkdir(HelpFilePath())); // a folder where the document should be
    SeamRecorder seams;
    TUsageBox box(nullptr);
    EXPECT_EQ(seams.messages, QStringList{QStringLiteral("Cannot open file ") + HelpFilePath() + u'.'});
    EXPECT_TRUE(box.reUsage->document()->isEmpty());
}

TEST_F(HelpFolder, BinaryDocumentIsRefusedWithAnEmptyView) {
    WriteDocument(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    SeamRecorder seams;
    TUsageBox box(nullptr);
    EXPECT_EQ(seams.messages, QStringList{QStringLiteral("Failed to Load Stream.")});
    EXPECT_TRUE(box.reUsage->document()->isEmpty());
}

// What is not a help document: the window opens empty at once, and nothing is read that
// would block (a FIFO) or never end (a device).
TEST_F(HelpFolder, SpecialFilesAreRefusedWithAnEmptyView) {
    for (const SpecialFile &c : SpecialFiles(kHelpDocumentLimits.bytes)) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make(HelpFilePath()));
        const QString before = Describe(HelpFilePath());
        const QString expected = c.name == std::string("folder")
                                     ? QStringLiteral("Cannot open file ") + HelpFilePath() + u'.'
                                     : QStringLiteral("Failed to Load Stream.");
        FifoReleaser releaser(HelpFilePath());
        SeamRecorder seams;
        const qint64 bytesRead = BytesReadSoFar();
        {
            TUsageBox box(nullptr);
            EXPECT_EQ(seams.messages, QStringList{expected});
            EXPECT_TRUE(box.reUsage->document()->isEmpty());
        }
        EXPECT_LT(BytesReadSoFar() - bytesRead, kHelpDocumentLimits.bytes);
        EXPECT_EQ(releaser.released(), 0);
        EXPECT_EQ(Describe(HelpFilePath()), before);
        ASSERT_TRUE(QFile::remove(HelpFilePath()) || QDir().rmdir(HelpFilePath()));
    }
}

// Documents that Qt would spend many seconds on: too many paragraphs, or one that is too long.
TEST_F(HelpFolder, DocumentsPastTheLimitsAreRefusedWithAnEmptyView) {
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"400,000 RTF paragraphs", "{\\rtf1 " + QByteArray("a\\par ").repeated(400000) + "}"},
        {"4,000,000 empty lines", QByteArray(4000000, '\n')},
        {"one line of 4,000,000 characters", QByteArray(4000000, 'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteDocument(c.bytes);
        SeamRecorder seams;
        TUsageBox box(nullptr);
        EXPECT_EQ(seams.messages, QStringList{QStringLiteral("Failed to Load Stream.")});
        EXPECT_TRUE(box.reUsage->document()->isEmpty());
    }
}

// The help documents in the other languages, as the sources hold them.
QByteArray ShippedDocument(const QString &language) {
    const QString name =
        language.isEmpty() ? QStringLiteral("horalog.DOC") : QStringLiteral("horalog_%1.DOC").arg(language);
    QFile file(QStringLiteral(HORALOG_SOURCE_DIR "/resources/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

const QString kGermanSentence =
    QStringLiteral("Horalog erstellt Listen zuf\u00e4lliger Datums- und Zeitstempel, die stets vorw\u00e4rts laufen");

// Restores the English source texts after a test that loads a translation.
struct EnglishAfterwards {
    ~EnglishAfterwards() { LoadTranslation(QString()); }
};

// Which document the window shows for the language the program speaks and the documents
// beside it, and which file a failure names.
TEST_F(HelpFolder, ShowsTheDocumentInTheLanguageItSpeaks) {
    struct Case {
        const char *language;
        bool english, german;
        const QString *shown; // null: the window stays empty
    };
    const Case cases[] = {
        {"de", true, true, &kGermanSentence},   {"", true, true, &kShippedSentence},
        {"fr", true, true, &kShippedSentence}, // no French document beside it
        {"de", true, false, &kShippedSentence}, {"de", false, true, &kGermanSentence},
        {"de", false, false, nullptr},
    };
    EnglishAfterwards english;
    const QString germanPath = ChangeFileExt(ProgramFilePath(), QStringLiteral("_de.DOC"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.english ? " english" : "") + (c.german ? " german" : ""));
        QFile::remove(HelpFilePath());
        QFile::remove(germanPath);
        if (c.english)
            WriteDocument(ShippedDocument(QString()));
        if (c.german)
            PutFile(germanPath, ShippedDocument(QStringLiteral("de")));
        LoadTranslation(QString::fromLatin1(c.language));
        SeamRecorder seams;
        TUsageBox box(nullptr);
        if (c.shown) {
            EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
            EXPECT_TRUE(box.reUsage->toPlainText().contains(*c.shown));
        } else {
            EXPECT_EQ(seams.messages.size(), 1);
            EXPECT_TRUE(box.reUsage->document()->isEmpty());
        }
    }
}

// A translated document that is there but cannot be read is reported by its own name, not
// hidden behind the English one.
TEST_F(HelpFolder, UnreadableTranslatedDocumentReportsItsPath) {
    EnglishAfterwards english;
    CopyShippedDocument();
    const QString germanPath = ChangeFileExt(ProgramFilePath(), QStringLiteral("_de.DOC"));
    ASSERT_TRUE(QDir().mkdir(germanPath));
    LoadTranslation(QStringLiteral("de"));
    SeamRecorder seams;
    TUsageBox box(nullptr);
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_TRUE(seams.messages[0].contains(germanPath)) << seams.messages[0].toStdString();
    EXPECT_TRUE(box.reUsage->document()->isEmpty());
}

// The language with its country first, then without it, then English.
TEST_F(HelpFolder, TheDocumentOfALanguageWithItsCountry) {
    const QString base = ChangeFileExt(ProgramFilePath(), QString());
    struct Case {
        const char *language;
        QStringList present;
        const char *chosen;
    };
    const Case cases[] = {
        {"pt_BR", {QStringLiteral("_pt_BR"), QStringLiteral("_pt")}, "_pt_BR"},
        {"pt_BR", {QStringLiteral("_pt")}, "_pt"},
        {"pt_BR", {QStringLiteral("_pt_PT")}, ""},
        {"pt", {QStringLiteral("_pt_BR")}, ""},
        {"", {QStringLiteral("_")}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        for (const QString &suffix : c.present)
            PutFile(base + suffix + QStringLiteral(".DOC"), "notes");
        EXPECT_EQ(HelpFilePathIn(QString::fromLatin1(c.language)),
                  base + QString::fromLatin1(c.chosen) + QStringLiteral(".DOC"));
        for (const QString &suffix : c.present)
            QFile::remove(base + suffix + QStringLiteral(".DOC"));
    }
}

// Each paragraph's place in the layout (alignment, indents, its largest type): a translation
// that lost a paragraph, a heading or a list item differs from the English.
QStringList Structure(const QTextDocument &doc) {
    QStringList shape;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        qreal largest = 0; // a heading's size, wherever its words put the bold
        for (auto it = block.begin(); !it.atEnd(); ++it)
            largest = std::max(largest, it.fragment().charFormat().fontPointSize());
        // Whether indented and hanging, not by how much: a language with longer terms may
        // widen a list's term column.
        shape << QStringLiteral("%1 %2 %3 %4")
                     .arg(int(format.alignment()))
                     .arg(format.leftMargin() > 0)
                     .arg(format.textIndent() < 0)
                     .arg(largest);
    }
    return shape;
}

// A caption as the help writes it: without its accelerator ("&Save", "設定(&S)").
QString WithoutAccelerator(QString caption) {
    caption.remove(QRegularExpression(QStringLiteral("\\(&[^)]\\)")));
    return caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1")); // "&&" is "&"
}

TEST(HelpDocuments, EachTranslationHasTheEnglishShapeAndThePrograms) {
    EnglishAfterwards english;
    QTextDocument source;
    LoadRichOrPlainText(ShippedDocument(QString()), source, kHelpDocumentLimits);
    const QStringList shape = Structure(source);
    ASSERT_GT(shape.size(), 80);
    // The captions the help names, as each menu and dialog shows them.
    const std::pair<const char *, const char *> captions[] = {
        {"THoralog", "&File"},
        {"THoralog", "&Save settings"},
        {"THoralog", "E&xit"},
        {"THoralog", "&Settings"},
        {"THoralog", "Set &Format..."},
        {"THoralog", "Sc&hedule..."},
        {"THoralog", "Time &zone..."},
        {"THoralog", "&Clear the list now"},
        {"THoralog", "&Generate a list now"},
        {"THoralog", "Stamp &text..."},
        {"THoralog", "&Help"},
        {"THoralog", "&Usage"},
        {"THoralog", "&About"},
        {"THoralog", "&Clear List"},
        {"THoralog", "&Generate!"},
        {"TDlgFormatting", "&Date Format"},
        {"TDlgFormatting", "&Put It All Together"},
        {"TDlgSchedule", "&Use a schedule"},
        {"TDlgSchedule", "&Closed dates"},
    };
    for (const QString &language : TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const QByteArray bytes = ShippedDocument(language);
        ASSERT_LT(bytes.size(), kHelpDocumentLimits.bytes);
        QTextDocument doc;
        ASSERT_NO_THROW(LoadRichOrPlainText(bytes, doc, kHelpDocumentLimits));
        EXPECT_EQ(Structure(doc), shape);
        const QString text = doc.toRawText(); // with its no-break spaces (French "Générer !")
        // Every character came through its escape: no markup, no fallback shows.
        EXPECT_FALSE(text.contains(u'\\'));
        EXPECT_FALSE(text.contains(u'?'));
        EXPECT_FALSE(text.contains(kShippedSentence));
        LoadTranslation(language);
        ASSERT_EQ(LoadedLanguage(), language);
        for (const auto &[context, caption] : captions) {
            const QString shown = WithoutAccelerator(QCoreApplication::translate(context, caption));
            EXPECT_TRUE(text.contains(shown)) << caption << " -> " << shown.toStdString();
        }
        const QString scheduleMenu = WithoutAccelerator(QCoreApplication::translate("THoralog", "&Settings")) +
                                     QStringLiteral(" > ") +
                                     WithoutAccelerator(QCoreApplication::translate("THoralog", "Sc&hedule..."));
        EXPECT_TRUE(text.contains(scheduleMenu)) << scheduleMenu.toStdString();
    }
}

TEST_F(HelpFolder, WindowLayout) {
    CopyShippedDocument();
    TUsageBox box(nullptr);
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Horalog Help"));
    EXPECT_EQ(box.size(), QSize(492, 327));
    EXPECT_EQ(box.minimumSize(), box.maximumSize()); // the user cannot resize it
    EXPECT_FALSE(box.isSizeGripEnabled());
    ExpectCentredOnScreen(box);

    EXPECT_EQ(box.Panel1->objectName(), QStringLiteral("Panel1"));
    EXPECT_EQ(box.reUsage->objectName(), QStringLiteral("reUsage"));
    EXPECT_EQ(box.reUsage->parentWidget(), box.Panel1);
    EXPECT_EQ(box.reUsage->geometry(), box.Panel1->rect().adjusted(8, 8, -8, -8));
    EXPECT_TRUE(box.reUsage->isReadOnly());
    EXPECT_EQ(box.reUsage->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_GT(box.OKBtn->y(), box.Panel1->geometry().bottom());

    EXPECT_EQ(box.OKBtn->objectName(), QStringLiteral("OKBtn"));
    EXPECT_EQ(box.OKBtn->text(), QStringLiteral("OK"));
    EXPECT_TRUE(box.OKBtn->isDefault());
}

TEST_F(HelpFolder, TextCanBeSelectedAndCopied) {
    CopyShippedDocument();
    TUsageBox box(nullptr);
    box.show();
    box.reUsage->setFocus();
    QTest::keyClick(box.reUsage, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box.reUsage, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(kShippedSentence));
    // Read-only: typing changes nothing.
    const QString before = box.reUsage->toPlainText();
    QTest::keyClicks(box.reUsage, QStringLiteral("xyz"));
    EXPECT_EQ(box.reUsage->toPlainText(), before);
}

TEST_F(HelpFolder, OkAndEnterClose) {
    CopyShippedDocument();
    TUsageBox box(nullptr);
    box.show();
    QTest::mouseClick(box.OKBtn, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);

    TUsageBox second(nullptr);
    second.show();
    QTest::keyClick(&second, Qt::Key_Return);
    EXPECT_FALSE(second.isVisible());
}

// Closes the modal box of type Box that is open over owner, and says whether there was one.
template <class Box, class Button>
void CloseModalBoxLater(QWidget &owner, Button *Box::*button, bool &seen) {
    QTimer::singleShot(0, &owner, [&owner, button, &seen] {
        Box *box = owner.findChild<Box *>();
        seen = box && box->isVisible() && box->isModal();
        if (box)
            (box->*button)->click();
    });
}

TEST_F(HelpFolder, ShowUsageBoxIsModalOverItsOwnerAndDestroyedAfterwards) {
    CopyShippedDocument();
    QWidget owner;
    owner.show();
    bool seen = false;
    CloseModalBoxLater(owner, &TUsageBox::OKBtn, seen);
    ShowUsageBox(&owner);
    EXPECT_TRUE(seen);
    EXPECT_EQ(owner.findChild<TUsageBox *>(), nullptr);
}

TEST(AboutBox, Contents) {
    TAboutBox box(nullptr);
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About this Horalog"));
    EXPECT_EQ(box.size(), QSize(457, 290));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    ExpectCentredOnScreen(box);

    EXPECT_EQ(box.Panel1->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(box.Panel1->frameShadow(), QFrame::Sunken);
    // One ampersand, shown as a character: no mnemonic is made of it.
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("Kelvar & Pellam's Horalog"));
    EXPECT_EQ(box.ProductName->textFormat(), Qt::PlainText);
    EXPECT_EQ(box.ProductName->buddy(), nullptr);
    EXPECT_EQ(box.Version->text(), QStringLiteral("Version 2.0"));
    EXPECT_FALSE(box.Credits->text().isEmpty());
    EXPECT_EQ(box.Licence->text(), QStringLiteral("Licensed under the Apache License, Version 2.0"));
    EXPECT_TRUE(box.Contact->text().contains(QStringLiteral("@example.org")));

    // Top to bottom inside the panel: icon, name, version, credit, licence, contact; the button
    // below; each line whole within the panel.
    const QList<QWidget *> order{box.ProgramIcon, box.ProductName, box.Version, box.Credits, box.Licence, box.Contact};
    for (QLabel *label : {box.ProductName, box.Version, box.Credits, box.Licence, box.Contact})
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), box.Panel1->contentsRect().width())
            << label->text().toStdString();
    for (qsizetype i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i]->parentWidget(), box.Panel1) << i;
        if (i > 0) {
            EXPECT_GT(order[i]->y(), order[i - 1]->geometry().bottom()) << i;
        }
    }
    EXPECT_GT(box.OKButton->y(), box.Panel1->geometry().bottom());
    EXPECT_EQ(box.OKButton->objectName(), QStringLiteral("OKButton"));
    EXPECT_EQ(box.OKButton->text(), QStringLiteral("OK"));
    EXPECT_TRUE(box.OKButton->isDefault());
}

TEST(AboutBox, ShowsTheProgramIconStretched) {
    TAboutBox box(nullptr);
    box.show();
    EXPECT_EQ(box.ProgramIcon->objectName(), QStringLiteral("ProgramIcon"));
    EXPECT_EQ(box.ProgramIcon->size(), QSize(65, 57));
    EXPECT_TRUE(box.ProgramIcon->hasScaledContents());
    const QPixmap pixmap = box.ProgramIcon->pixmap();
    ASSERT_FALSE(pixmap.isNull());
    // The clock's rim is drawn in dark blue; a blank or missing image has none.
    const QImage image = pixmap.toImage();
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue += c.alpha() > 200 && c.blue() > 100 && c.red() < 80;
        }
    EXPECT_GT(blue, 100);
}

TEST(AboutBox, ShowAboutBoxIsModalOverItsOwnerAndDestroyedAfterwards) {
    QWidget owner;
    owner.show();
    bool seen = false;
    CloseModalBoxLater(owner, &TAboutBox::OKButton, seen);
    ShowAboutBox(&owner);
    EXPECT_TRUE(seen);
    EXPECT_EQ(owner.findChild<TAboutBox *>(), nullptr);
}

TEST(ProgramIcon, LoadsEveryDrawnSize) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        // A size that lists but does not load would give a null pixmap.
        EXPECT_FALSE(QPixmap(QStringLiteral(":/icons/horalog-%1.png").arg(size)).isNull()) << size;
    }
}

// Under X11 every size of the icon is decoded at start-up to be sent to the window manager;
// stored with filter None on every row (scripts/png-unfiltered), the files decode without
// libpng's per-byte Paeth and average steps. A file made again by a drawing program would
// bring those back, and nothing else would show it.
TEST(ProgramIcon, FilesAreStoredWithoutRowFilters) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        QFile file(QStringLiteral(":/icons/horalog-%1.png").arg(size));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QByteArray header, compressed;
        for (qsizetype at = 8; at + 12 <= data.size();) {
            const quint32 length = qFromBigEndian<quint32>(data.constData() + at);
            const QByteArray kind = data.mid(at + 4, 4);
            if (kind == "IHDR")
                header = data.mid(at + 8, length);
            else if (kind == "IDAT")
                compressed += data.mid(at + 8, length);
            at += 12 + qsizetype(length);
        }
        ASSERT_EQ(header.size(), 13);
        EXPECT_EQ(qFromBigEndian<quint32>(header.constData()), quint32(size));
        EXPECT_EQ(header.at(8), 8); // bits per channel
        EXPECT_EQ(header.at(9), 6); // RGBA
        // qUncompress takes the zlib stream after the size it unpacks to.
        const qsizetype rowBytes = 1 + 4 * qsizetype(size);
        QByteArray sized(4, '\0');
        qToBigEndian<quint32>(quint32(rowBytes * size), sized.data());
        const QByteArray rows = qUncompress(sized + compressed);
        ASSERT_EQ(rows.size(), rowBytes * size);
        for (int row = 0; row < size; ++row)
            ASSERT_EQ(rows.at(row * rowBytes), 0) << "row " << row;
    }
}

// The program icon reads its files only when first asked; asked, it answers as the icon made
// from the files at once does: every size, mode and state, device pixel ratio 1 and 2, and
// painted into rectangles that are not square.
TEST(ProgramIcon, AnswersAsTheIconOfItsFiles) {
    // Added in the order the resource folder lists them (by name), which is the order of the
    // sizes handed to a window manager.
    QIcon files;
    for (int size : {128, 16, 22, 24, 256, 32, 48, 64})
        files.addFile(QStringLiteral(":/icons/horalog-%1.png").arg(size));
    const QIcon icon = ProgramIcon();
    const auto image = [](const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); };
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (QIcon::State state : {QIcon::Off, QIcon::On}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", state " << state);
            EXPECT_EQ(icon.availableSizes(mode, state), files.availableSizes(mode, state));
            for (int size : {1, 15, 16, 17, 23, 24, 31, 40, 48, 100, 128, 129, 255, 256, 300}) {
                SCOPED_TRACE(size);
                const QSize square(size, size);
                EXPECT_EQ(icon.actualSize(square, mode, state), files.actualSize(square, mode, state));
                EXPECT_EQ(image(icon.pixmap(square, mode, state)), image(files.pixmap(square, mode, state)));
                const QPixmap sharp = icon.pixmap(square, 2.0, mode, state);
                const QPixmap expected = files.pixmap(square, 2.0, mode, state);
                EXPECT_EQ(image(sharp), image(expected));
                EXPECT_EQ(sharp.devicePixelRatio(), expected.devicePixelRatio());
            }
            for (const QRect rect : {QRect(0, 0, 40, 20), QRect(3, 5, 20, 90), QRect(0, 0, 300, 260)}) {
                QImage painted(320, 320, QImage::Format_ARGB32);
                painted.fill(Qt::transparent);
                QImage expected = painted.copy();
                {
                    QPainter painter(&painted);
                    icon.paint(&painter, rect, Qt::AlignCenter, mode, state);
                }
                {
                    QPainter painter(&expected);
                    files.paint(&painter, rect, Qt::AlignCenter, mode, state);
                }
                EXPECT_EQ(painted, expected) << rect.width() << "x" << rect.height();
            }
        }
    }
}

} // namespace

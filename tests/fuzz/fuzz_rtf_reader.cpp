// Fuzzes the help document reader with any file: RTF, plain text or binary.
// Input: the document's bytes.
// Properties: no crash or hang, also while the document is laid out as the help window
// shows it; only bytes that are neither RTF nor text are refused ("Failed to Load Stream",
// with an empty document); the plain-text reading of valid UTF-8 is exactly its UTF-8 text.
#include "FuzzSupport.h"

#include "engine/Errors.h"
#include "platform/RtfReader.h"

#include <QStringDecoder>
#include <QTextDocument>

using namespace horalog;
using horalog::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const bool rtf = bytes.startsWith("{\\rtf");

    QTextDocument doc;
    try {
        LoadRichOrPlainText(bytes, doc);
    } catch (const Error &e) {
        Check(e.message() == QStringLiteral("Failed to Load Stream"), "the refusal's message", e.message());
        Check(!rtf && !IsPlainText(bytes), "only binary bytes are refused");
        Check(doc.isEmpty(), "a refused document is left empty");
        return 0;
    }
    Check(rtf || IsPlainText(bytes), "binary bytes are refused");
    // The help window's width; laying out runs Qt over every format the reader set.
    doc.setTextWidth(560);
    (void)doc.size();

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    if (!utf8.hasError())
        Check(DecodePlainText(bytes) == decoded, "valid UTF-8 reads as UTF-8", decoded);
    return 0;
}

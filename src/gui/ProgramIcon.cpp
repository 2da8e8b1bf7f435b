// SPDX-License-Identifier: Apache-2.0
// The program icon from the embedded resources, one file per drawn size, read when first used.
#include "ProgramIcon.h"

#include <QDir>
#include <QIconEngine>
#include <QString>

#include <memory>

namespace horalog {

namespace {

// The icon of the files, as QIcon makes it: QIcon reads every file when it is added (the
// 256-pixel one is most of the work), which would make each start-up pay for it although
// many platforms never ask a window for its icon (offscreen, Wayland) and the about box only
// when it opens.
QIcon LoadedIcon(const QStringList &files) {
    QIcon icon;
    for (const QString &file : files)
        icon.addFile(file);
    return icon;
}

// Stands for LoadedIcon(files) and reads the files the first time it is asked anything. It
// asks the loaded icon's engine through QIcon at a device pixel ratio of 1, where QIcon
// calls the engine with the size it is given, so its answers are the engine's own.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(QStringList files) : files_(std::move(files)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        // QIcon has fitted the rectangle to the icon already; fitting it again leaves it as it is.
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        // The engine's pixmap for a size is its actual size for that size, scaled to it.
        return pixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // QIcon asks for size * scale at a scale above 1; undone here, it asks the same.
        if (!(scale > 1.0))
            return pixmap(size, mode, state);
        QPixmap pixmap = Loaded().pixmap(size / scale, scale, mode, state);
        pixmap.setDevicePixelRatio(1.0); // the caller sets its own
        return pixmap;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Loaded().availableSizes(mode, state);
    }
    bool isNull() override { return Loaded().isNull(); }
    QString key() const override { return QStringLiteral("horalog::DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    DeferredIconEngine(const DeferredIconEngine &other)
        : QIconEngine(other), files_(other.files_), icon_(other.icon_) {}

    const QIcon &Loaded() {
        if (!icon_)
            icon_ = std::make_shared<QIcon>(LoadedIcon(files_));
        return *icon_;
    }

    QStringList files_;
    std::shared_ptr<QIcon> icon_; // null until first asked; copies share it once loaded
};

} // namespace

QIcon ProgramIcon() {
    // The resources hold what resources/CMakeLists.txt lists; each file knows its own size.
    // The names are told apart as a name filter would (without regard to case), but not by one:
    // a filter is a regular expression, whose compiling brings the pages of its library into
    // every start-up for six names.
    const QDir folder(QStringLiteral(":/icons"));
    QStringList files;
    for (const QString &name : folder.entryList(QDir::Files))
        if (name.startsWith(u"horalog-", Qt::CaseInsensitive) && name.endsWith(u".png", Qt::CaseInsensitive))
            files.append(folder.filePath(name));
    if (files.isEmpty())
        return QIcon();
    return QIcon(new DeferredIconEngine(std::move(files)));
}

} // namespace horalog

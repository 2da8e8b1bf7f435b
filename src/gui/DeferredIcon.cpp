// SPDX-License-Identifier: Apache-2.0
// Icons made when first used: the engine that stands for one, and the style that hands out
// the menu bar's extension icon that way.
#include "DeferredIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

#include <memory>

namespace horalog {

namespace {

// Stands for make()'s icon. It asks that icon's engine through QIcon at a device pixel ratio
// of 1, where QIcon calls the engine with the size it is given, so its answers are the
// engine's own.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        // QIcon has fitted the rectangle to the icon already; fitting it again leaves it as it is.
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        // The engine's pixmap for a size is its actual size for that size, scaled to it.
        return pixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return Made().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // QIcon asks for size * scale at a scale above 1; undone here, it asks the same.
        if (!(scale > 1.0))
            return pixmap(size, mode, state);
        QPixmap pixmap = Made().pixmap(size / scale, scale, mode, state);
        pixmap.setDevicePixelRatio(1.0); // the caller sets its own
        return pixmap;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Made().availableSizes(mode, state);
    }
    bool isNull() override { return Made().isNull(); }
    QString key() const override { return QStringLiteral("horalog::DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    DeferredIconEngine(const DeferredIconEngine &other) : QIconEngine(other), make_(other.make_), icon_(other.icon_) {}

    const QIcon &Made() {
        if (!icon_)
            icon_ = std::make_shared<QIcon>(make_());
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::shared_ptr<QIcon> icon_; // null until first asked; copies share it once made
};

// The application's own style with the extension icon deferred.
class DeferredIconsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton || option)
            return QProxyStyle::standardIcon(icon, option, widget);
        // The widget is asked for when the icon is made; it may be gone by then.
        return DeferredIcon(
            [base = QPointer<QStyle>(baseStyle()), asker = QPointer<QWidget>(const_cast<QWidget *>(widget))] {
                return base ? base->standardIcon(SP_ToolBarHorizontalExtensionButton, nullptr, asker.data()) : QIcon();
            });
    }
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make) { return QIcon(new DeferredIconEngine(std::move(make))); }

void DeferStyleIcons() {
    // A style sheet given on the command line (-stylesheet) makes the application's style a
    // style sheet style, which Qt would wrap again around the proxy: left as Qt makes it.
    if (!qApp->styleSheet().isEmpty())
        return;
    // The proxy takes the style QApplication made (its own choice of platform style, or
    // -style's) as its base, and the application takes the proxy.
    QApplication::setStyle(new DeferredIconsStyle(QApplication::style()));
}

} // namespace horalog

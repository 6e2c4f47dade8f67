#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The text styles of the app at the default text size, in device-independent
// pixels (one point of the phone design is one pixel here). Text is set in
// Inter; the monospaced design is JetBrains Mono. Fonts for other scripts come
// from fontconfig's fallbacks (Noto).
class Typography : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont largeTitle READ largeTitle CONSTANT)
    Q_PROPERTY(QFont title READ title CONSTANT)
    Q_PROPERTY(QFont title2 READ title2 CONSTANT)
    Q_PROPERTY(QFont title3 READ title3 CONSTANT)
    Q_PROPERTY(QFont headline READ headline CONSTANT)
    Q_PROPERTY(QFont body READ body CONSTANT)
    Q_PROPERTY(QFont callout READ callout CONSTANT)
    Q_PROPERTY(QFont subheadline READ subheadline CONSTANT)
    Q_PROPERTY(QFont footnote READ footnote CONSTANT)
    Q_PROPERTY(QFont caption READ caption CONSTANT)
    Q_PROPERTY(QFont caption2 READ caption2 CONSTANT)
    Q_PROPERTY(QString textFamily READ textFamily CONSTANT)
    Q_PROPERTY(QString monospacedFamily READ monospacedFamily CONSTANT)
    Q_PROPERTY(QString symbolFamily READ symbolFamily CONSTANT)

public:
    enum class Style { largeTitle, title, title2, title3, headline, body, callout, subheadline, footnote, caption, caption2 };

    using QObject::QObject;

    static QString textFamily() { return QStringLiteral("Inter"); }
    static QString monospacedFamily() { return QStringLiteral("JetBrains Mono"); }
    static QString symbolFamily() { return QStringLiteral("Material Icons"); }

    static int pixelSize(Style style);
    static QFont font(Style style);

    QFont largeTitle() const { return font(Style::largeTitle); }
    QFont title() const { return font(Style::title); }
    QFont title2() const { return font(Style::title2); }
    QFont title3() const { return font(Style::title3); }
    QFont headline() const { return font(Style::headline); }
    QFont body() const { return font(Style::body); }
    QFont callout() const { return font(Style::callout); }
    QFont subheadline() const { return font(Style::subheadline); }
    QFont footnote() const { return font(Style::footnote); }
    QFont caption() const { return font(Style::caption); }
    QFont caption2() const { return font(Style::caption2); }

    // A style with another weight (QFont::Weight, as Font.DemiBold in QML), in
    // the monospaced design when asked, with letter spacing (tracking) in pixels.
    Q_INVOKABLE static QFont adjusted(const QFont& font, int weight, bool monospaced = false, qreal tracking = 0);
};

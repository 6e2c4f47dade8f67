#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The app's outcome lines for assistive technology: what an action brought
// about where no control that has focus says it (a conversion that ended,
// a changed estimate, a saved copy). QML and C++ hand their line to the one
// shared instance; the window's AnnouncementRegion says it.
class Announcer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The line said last, in the language it was made in.
    Q_PROPERTY(QString text READ text NOTIFY announced)

public:
    explicit Announcer(QObject* parent);

    static Announcer& shared();
    static Announcer* create(QQmlEngine*, QJSEngine*);

    // Says `text` (an already localized line); an empty line says nothing.
    // The same line again is said again.
    Q_INVOKABLE void announce(const QString& text);

    QString text() const { return text_; }

signals:
    void announced();

private:
    QString text_;
};

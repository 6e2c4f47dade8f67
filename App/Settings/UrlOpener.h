#pragma once

#include <QUrl>

#include <memory>

// Hands a link (mail or web) to whichever program the desktop uses for it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when no program took the link.
    virtual bool open(const QUrl& url) = 0;
};

// The desktop's handlers, through QDesktopServices.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override;
};

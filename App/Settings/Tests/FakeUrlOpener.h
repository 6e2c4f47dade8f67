#pragma once

#include "UrlOpener.h"

#include <QList>
#include <QUrl>

// Records every link instead of opening it; answers as told.
class FakeUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return accepts;
    }

    QList<QUrl> opened;
    bool accepts = true;
};

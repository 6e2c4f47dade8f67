#include "PageScrolling.h"

#include "KeyboardFocus.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Room kept between a revealed item and the page's edge: its focus ring and a
// little of what surrounds it.
constexpr qreal revealMargin = 16;
// One arrow key's step.
constexpr qreal lineStep = 48;

} // namespace

PageScrollingAttached::PageScrollingAttached(QObject* attachee)
    : QObject(attachee), page_(qobject_cast<QQuickItem*>(attachee))
{
}

void PageScrollingAttached::setEnabled(bool enabled)
{
    if (enabled == enabled_ || !page_)
        return;
    enabled_ = enabled;
    if (enabled_) {
        page_->installEventFilter(this);
        connect(page_, &QQuickItem::windowChanged, this, &PageScrollingAttached::watchWindow);
        // Queued: the height changes while layouts and bindings settle, and
        // revealing places the page's layouts in turn.
        connect(page_, &QQuickItem::heightChanged, this, &PageScrollingAttached::keepFocusInView, Qt::QueuedConnection);
        watchWindow(page_->window());
    } else {
        page_->removeEventFilter(this);
        disconnect(page_, &QQuickItem::windowChanged, this, &PageScrollingAttached::watchWindow);
        disconnect(page_, &QQuickItem::heightChanged, this, &PageScrollingAttached::keepFocusInView);
        watchWindow(nullptr);
    }
    emit enabledChanged();
}

void PageScrollingAttached::watchWindow(QQuickWindow* window)
{
    disconnect(focusConnection_);
    if (window)
        focusConnection_ =
            connect(window, &QQuickWindow::activeFocusItemChanged, this, &PageScrollingAttached::followFocus);
}

void PageScrollingAttached::followFocus()
{
    if (!page_ || !page_->window() || !KeyboardFocus::shared().fromKeyboard())
        return;
    reveal(page_->window()->activeFocusItem());
}

void PageScrollingAttached::keepFocusInView()
{
    if (page_ && page_->window())
        reveal(page_->window()->activeFocusItem());
}

void PageScrollingAttached::reveal(QQuickItem* item)
{
    // A page not laid out yet (its window still unsized) shows nothing to
    // scroll to; it reveals the item once it has its size.
    if (!page_ || !item || item == page_ || page_->width() <= 0 || page_->height() <= 0)
        return;
    bool below = false;
    for (QQuickItem* node = item->parentItem(); node && !below; node = node->parentItem())
        below = node == page_;
    if (!below)
        return;
    // Layouts place their items when the scene is next drawn; a page just
    // built (a new screen, a sheet that opened) has them placed now, from the
    // page inwards, so the item is measured where it will be drawn.
    std::vector<QQuickItem*> layers;
    for (QQuickItem* node = item->parentItem(); node && node != page_; node = node->parentItem())
        layers.push_back(node);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        (*layer)->ensurePolished();

    const QRectF shown = item->mapRectToItem(page_, QRectF(0, 0, item->width(), item->height()));
    const qreal height = page_->height();
    qreal y = contentY();
    if (shown.bottom() > height - revealMargin)
        y += shown.bottom() - (height - revealMargin);
    // An item taller than the page shows its top.
    const qreal top = shown.top() - (y - contentY());
    if (top < revealMargin)
        y -= revealMargin - top;
    scrollTo(y);
}

qreal PageScrollingAttached::contentY() const { return page_->property("contentY").toReal(); }

void PageScrollingAttached::scrollTo(qreal y)
{
    const qreal top = page_->property("originY").toReal() - page_->property("topMargin").toReal();
    const qreal bottom = page_->property("originY").toReal() + page_->property("contentHeight").toReal() +
                         page_->property("bottomMargin").toReal() - page_->height();
    page_->setProperty("contentY", std::clamp(y, top, std::max(top, bottom)));
}

bool PageScrollingAttached::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != page_ || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const qreal page = std::max(lineStep, page_->height() - lineStep);
    const qreal y = contentY();
    switch (key->key()) {
    case Qt::Key_Up: scrollTo(y - lineStep); break;
    case Qt::Key_Down: scrollTo(y + lineStep); break;
    case Qt::Key_PageUp: scrollTo(y - page); break;
    case Qt::Key_PageDown: scrollTo(y + page); break;
    case Qt::Key_Home: scrollTo(-std::numeric_limits<qreal>::infinity()); break;
    case Qt::Key_End: scrollTo(std::numeric_limits<qreal>::infinity()); break;
    default: return false;
    }
    return true;
}

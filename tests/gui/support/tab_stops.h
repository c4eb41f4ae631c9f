// The window's Tab order as Qt walks it, for the GUI tests' keyboard checks.
#pragma once

#include <QWidget>

namespace kw::test {

// The next widget Tab gives the focus to from `from`, as Qt finds it: `from` itself when none.
inline QWidget* NextTabStop(QWidget* from) {
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            !from->isAncestorOf(w))
            return w;
    return from;
}

}  // namespace kw::test

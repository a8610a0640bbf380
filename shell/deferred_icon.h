#pragma once
// An icon read only when it is first painted or measured. Qt's own icons
// (the menu bar's and tool bar's overflow arrows, the filter's clear
// button) are image files, and reading the first image file looks through
// every image plugin: a cost at start-up for icons that are seldom shown.
#include <functional>

#include <QIcon>

namespace tavrik {

// For an icon known to exist: isNull() says false without reading it.
QIcon deferredIcon(std::function<QIcon()> load);

}  // namespace tavrik

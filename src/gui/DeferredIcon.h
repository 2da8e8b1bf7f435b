// SPDX-License-Identifier: Apache-2.0
#pragma once
// Icons made the first time they are drawn or asked about, so that a start-up pays only for
// the icons its first paint shows.
#include <QIcon>

#include <functional>

namespace horalog {

// Stands for make() and calls it the first time the icon is asked anything; copies share
// what it made once it has run.
QIcon DeferredIcon(std::function<QIcon()> make);

// Makes the application's style hand out the menu bar's extension icon (the arrow shown when
// the menus do not fit) as a deferred icon: every menu bar asks for it when it is built,
// and reading its images loads the image plugins. Everything else the style does is its own.
// Called once the application object exists, before any window.
void DeferStyleIcons();

} // namespace horalog

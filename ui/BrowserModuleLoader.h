#pragma once
// Finds and loads the banner's browser module. The module is optional: an
// installation without it, or a module that does not load, leaves the banner
// with its picture.

#include <QStringList>

#include "ui/BannerBrowserFactory.h"

namespace zorvalin {

// The module's file name.
QString BrowserModuleFile();

// The folders searched, in order, for a program in programFolder: the one
// where an installation puts the module relative to the program (the build
// tree is laid out the same way), then the installation's own folder.
QStringList BrowserModuleFolders(const QString& programFolder);

// The module's factory from the first folder that holds a module that loads,
// or nullptr. A loaded module stays loaded for the rest of the run.
BannerBrowserFactory* LoadBrowserModule(const QStringList& folders);

}  // namespace zorvalin

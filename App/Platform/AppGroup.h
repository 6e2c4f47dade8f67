#pragma once

#include "BundleInfo.h"

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// The folder and the defaults that the app and the share program share. The
// group is named by the bundle information's "TavrelAppGroup"; its container is
// <XDG data home>/<group identifier>/.
namespace AppGroup {

// The group identifier, or nothing when the key is missing, empty or not a string.
std::optional<QString> identifier(const BundleInfo& info = BundleInfo::main());

// The container folder, created on first use; nothing when there is no group
// or the folder cannot be created.
std::optional<QString> containerPath(const BundleInfo& info = BundleInfo::main());

// The group's shared defaults (a settings file in the container); nothing when
// there is no group.
std::unique_ptr<QSettings> sharedDefaults(const BundleInfo& info = BundleInfo::main());

} // namespace AppGroup

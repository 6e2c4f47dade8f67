#pragma once

#include "AppLanguageSettings.h"
#include "StandardDefaults.h"

#include <QStringList>

#include <gtest/gtest.h>

// Each test starts with no stored settings and a language setting that reads
// them afresh, on a device that prefers American English.
class FreshSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto defaults = StandardDefaults::open();
        defaults->clear();
        defaults->sync();
        AppLanguageSettings::resetShared([] { return QStringList{"en-US"}; });
    }
};

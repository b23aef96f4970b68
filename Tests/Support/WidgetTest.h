#pragma once

#include "Shared/Controls/Look.h"
#include "Support/Gallery.h"
#include "Support/TemporaryFolder.h"

#include <QApplication>
#include <QSettings>
#include <gtest/gtest.h>

/// A test with an application object in the programs' look, and no need of a display.
class TWidgetTest : public testing::Test {
protected:
    TWidgetTest()
    {
        // File dialogs remember their places, and must not do so in the player's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(SettingsHome.Path.string()));
        ApplyLook();
    }

    static void AddToGallery(QWidget& Widget, std::string_view Name)
    {
        if (const std::optional<TPath> File = GalleryFile(Name))
            Widget.grab().save(QString::fromStdString(File->string()));
    }

private:
    TTemporaryFolder SettingsHome;
    std::array<std::string, 3> Words{"Test", "-platform", "offscreen"};
    std::array<char*, 4> Arguments{Words[0].data(), Words[1].data(), Words[2].data(), nullptr};
    int ArgumentCount = 3;
    QApplication Application{ArgumentCount, Arguments.data()};
};

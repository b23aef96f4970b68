#pragma once

#include "Shared/Controls/Look.h"
#include "Support/Gallery.h"

#include <QApplication>
#include <gtest/gtest.h>

/// A test with an application object in the programs' look, and no need of a display.
class TWidgetTest : public testing::Test {
protected:
    TWidgetTest() { ApplyLook(); }

    static void AddToGallery(QWidget& Widget, std::string_view Name)
    {
        if (const std::optional<TPath> File = GalleryFile(Name))
            Widget.grab().save(QString::fromStdString(File->string()));
    }

private:
    std::array<std::string, 3> Words{"Test", "-platform", "offscreen"};
    std::array<char*, 4> Arguments{Words[0].data(), Words[1].data(), Words[2].data(), nullptr};
    int ArgumentCount = 3;
    QApplication Application{ArgumentCount, Arguments.data()};
};

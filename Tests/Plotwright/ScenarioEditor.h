#pragma once

#include "Plotwright/MainFm.h"
#include "Support/Editors/EditorTest.h"
#include "Support/Scenarios/SampleScenario.h"

#include <QTest>

/// A test of the scenario editor's real window.
class ScenarioEditor : public TEditorTest {
protected:
    void Launch(std::string_view ScenarioName = {})
    {
        Form.emplace(Context);
        ASSERT_TRUE(Form->Start(ScenarioName));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*Form));
    }

    void LaunchOnSample()
    {
        Sample.Write(Folder.Path);
        Launch("Sample.mini");
    }

    void Use(const QStringList& Buttons)
    {
        for (const QString& Name : Buttons)
            Click(*Form, Name);
    }

    const TScenario& Map() const { return Form->Map(); }
    std::string Caption() const { return Form->windowTitle().toStdString(); }

    TSampleScenario Sample;
    const TPath Archive = Context.MapsFolder() / "Sample.mini";
    std::optional<Plotwright::TMainForm> Form;
};

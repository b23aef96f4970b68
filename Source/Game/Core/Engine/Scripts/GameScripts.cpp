#include "Game/Core/Engine/Scripts/GameScripts.h"

#include <algorithm>

namespace Game {

void TScriptObject::Clear()
{
    Children.clear();
    DrawSortDirty = true;
}

void TScriptObject::SetDrawOrder(int Value)
{
    DrawOrder = Value;
    if (Parent)
        Parent->DrawSortDirty = true;
}

void TScriptObject::UpdateTree()
{
    Step(nullptr);
}

void TScriptObject::UpdateTreeTagged(int WantedTag)
{
    Step(&WantedTag);
}

void TScriptObject::RenderTree(int Pass)
{
    Render(Pass);
    if (IsEmpty())
        return;
    // A copy, because a child may add a sibling and ask for the new order while it is drawn.
    for (TScriptObject* Child : std::vector(DrawItems()))
        Child->RenderTree(Pass);
}

void TScriptObject::RenderPasses(int Count)
{
    for (int Pass = 0; Pass < Count; ++Pass)
        RenderTree(Pass);
}

void TScriptObject::LinkChild(std::unique_ptr<TScriptObject> Child)
{
    Child->Parent = this;
    Child->Id = NextChildId();
    Children.push_back(std::move(Child));
    DrawSortDirty = true;
}

int TScriptObject::NextChildId()
{
    if (static_cast<int>(ChildCounter) == -1)
        ChildCounter = 0;
    return static_cast<int>(ChildCounter++);
}

void TScriptObject::Step(const int* OnlyTag)
{
    if (!OnlyTag || Tag == *OnlyTag)
        Update();

    // By index and downwards: a sibling that a child adds lies behind and waits for the next pass.
    for (int Index = ChildCount() - 1; Index >= 0; --Index)
        if (!Children[Index]->Dead)
            Children[Index]->Step(OnlyTag);

    if (std::erase_if(Children, [](const auto& Child) { return Child->Dead; }) > 0)
        DrawSortDirty = true;
}

const std::vector<TScriptObject*>& TScriptObject::DrawItems()
{
    if (DrawSortDirty) {
        DrawSorted.clear();
        for (auto Child = Children.rbegin(); Child != Children.rend(); ++Child)
            DrawSorted.push_back(Child->get());
        std::ranges::stable_sort(DrawSorted, {}, &TScriptObject::DrawOrder);
        DrawSortDirty = false;
    }
    return DrawSorted;
}

} // namespace Game

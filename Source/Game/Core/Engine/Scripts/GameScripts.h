#pragma once

#include <memory>
#include <vector>

namespace Game {

class TEngine;

/// A node of a screen's tree of animated things. The screen steps its tree every tick and draws it
/// every frame; behaviour lives in subclasses. A node owns its children.
class TScriptObject {
public:
    /// A root.
    explicit TScriptObject(TEngine& OwnEngine) : Engine(OwnEngine) {}
    virtual ~TScriptObject() = default;
    TScriptObject(const TScriptObject&) = delete;
    TScriptObject& operator=(const TScriptObject&) = delete;

    /// Creates a child as `T(Engine, Arguments...)`.
    template <typename T, typename... TArguments>
    T& Add(TArguments&&... Arguments)
    {
        auto Child = std::make_unique<T>(Engine, std::forward<TArguments>(Arguments)...);
        T& Added = *Child;
        LinkChild(std::move(Child));
        return Added;
    }

    /// The node is no longer stepped, and goes at the end of its parent's next update.
    void Kill() { Dead = true; }
    bool IsDead() const { return Dead; }

    /// Frees all children at once. Not to be called by one of them.
    void Clear();

    /// Killed children count until they are freed.
    int ChildCount() const { return static_cast<int>(Children.size()); }
    bool IsEmpty() const { return Children.empty(); }

    /// Lower orders are drawn first; among equal ones the oldest node lies on top.
    void SetDrawOrder(int Value);
    int GetDrawOrder() const { return DrawOrder; }

    /// The living children of a class, newest first.
    template <typename T>
    std::vector<T*> ChildrenOf() const
    {
        std::vector<T*> Found;
        for (auto Child = Children.rbegin(); Child != Children.rend(); ++Child)
            Collect(Found, Child->get());
        return Found;
    }

    /// The living children of a class, in the order they are drawn.
    template <typename T>
    std::vector<T*> DrawnChildrenOf()
    {
        std::vector<T*> Found;
        for (TScriptObject* Child : DrawItems())
            Collect(Found, Child);
        return Found;
    }

    /// Steps this node, then its living children, newest first, and frees the dead ones.
    void UpdateTree();

    /// The same walk, stepping only the nodes that bear the tag.
    void UpdateTreeTagged(int WantedTag);

    /// Draws this node, then its children.
    void RenderTree(int Pass = 0);

    /// Draws the tree once for each pass 0..Count-1, so that all glows lie under all bodies and so on.
    void RenderPasses(int Count);

    TEngine& GetEngine() const { return Engine; }

    /// Counts up among the children of one parent; -1 for a root.
    int Id = -1;
    int Tag = 0;

protected:
    virtual void Update() {}
    virtual void Render(int /*Pass*/) {}

    TEngine& Engine;

private:
    template <typename T>
    static void Collect(std::vector<T*>& Found, TScriptObject* Child)
    {
        if (T* Match = dynamic_cast<T*>(Child); Match && !Child->Dead)
            Found.push_back(Match);
    }

    void LinkChild(std::unique_ptr<TScriptObject> Child);
    int NextChildId();
    void Step(const int* OnlyTag);
    const std::vector<TScriptObject*>& DrawItems();

    TScriptObject* Parent = nullptr;
    bool Dead = false;
    int DrawOrder = 0;
    unsigned ChildCounter = 0;

    /// Oldest first.
    std::vector<std::unique_ptr<TScriptObject>> Children;
    std::vector<TScriptObject*> DrawSorted;
    bool DrawSortDirty = false;
};

} // namespace Game

#include "Framework/OpenGL/TextureCache.h"

namespace {

/// The sheet, with its mip-maps in a column to the right of it.
TTextureCache::TEntry ArrangeLevels(const std::vector<TPixmap>& Levels)
{
    TTextureCache::TEntry Entry{.Size = Levels[0].Size(), .LevelOrigins = {{0, 0}}};
    TPoint Next{Entry.Size.X, 0};
    for (const TPixmap& Level : std::span(Levels).subspan(1)) {
        Entry.LevelOrigins.push_back(Next);
        Entry.Size.X = std::max(Entry.Size.X, Next.X + Level.Size().X);
        Next.Y += Level.Size().Y;
    }
    return Entry;
}

} // namespace

TTextureCache::~TTextureCache()
{
    for (const auto& [Texture, Entry] : Entries)
        Gl.glDeleteTextures(1, &Entry.Name);
}

const TTextureCache::TEntry& TTextureCache::Get(const TTexture& Texture)
{
    const auto [Place, IsNew] = Entries.try_emplace(Texture.weak_from_this());
    if (IsNew)
        Place->second = Upload(Texture);
    return Place->second;
}

void TTextureCache::DropUnused()
{
    for (auto Place = Entries.begin(); Place != Entries.end();) {
        if (Place->first.expired()) {
            Gl.glDeleteTextures(1, &Place->second.Name);
            Place = Entries.erase(Place);
        } else {
            ++Place;
        }
    }
}

TTextureCache::TEntry TTextureCache::Upload(const TTexture& Texture)
{
    TEntry Entry = ArrangeLevels(Texture.Levels);
    TPixmap Atlas(Entry.Size);
    for (int Level = 0; Level < CountOf(Texture.Levels); ++Level)
        Atlas.Paste(Texture.Levels[Level], Entry.LevelOrigins[Level]);

    Gl.glGenTextures(1, &Entry.Name);
    Gl.glBindTexture(GL_TEXTURE_2D, Entry.Name);
    Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Entry.Size.X, Entry.Size.Y, 0, GL_RGBA, GL_UNSIGNED_BYTE, Atlas.Row(0));
    return Entry;
}

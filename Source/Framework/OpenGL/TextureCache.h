#pragma once

#include "Framework/Image.h"

#include <QOpenGLFunctions>

#include <map>

/// The copies of images on the graphics card. One is made when an image is first drawn and goes when
/// the image has gone. Its context must be current for every call.
class TTextureCache {
public:
    /// All levels of an image lie in one texture, so that a batch can mix them.
    struct TEntry {
        GLuint Name = 0;
        TPoint Size;
        std::vector<TPoint> LevelOrigins;
    };

    explicit TTextureCache(QOpenGLFunctions& Functions) : Gl(Functions) {}
    ~TTextureCache();
    TTextureCache(const TTextureCache&) = delete;
    TTextureCache& operator=(const TTextureCache&) = delete;

    /// Valid until the next `DropUnused`.
    const TEntry& Get(const TTexture& Texture);

    void DropUnused();

private:
    TEntry Upload(const TTexture& Texture);

    QOpenGLFunctions& Gl;

    /// Ordered by owner and not by address, which a later image may get again.
    std::map<std::weak_ptr<const TTexture>, TEntry, std::owner_less<>> Entries;
};

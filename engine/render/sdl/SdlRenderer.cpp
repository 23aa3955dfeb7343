/*
 * Turns the calls made between beginFrame and endFrame into SDL2 render calls on an off-screen
 * texture. create picks an SDL renderer and hands it to the object, which owns it together with
 * both targets and the cached textures. Drawing calls first ask drawing(), which combines the
 * open-frame flag with the clip stack, and those with an image fetch its texture through
 * textureFor, which uploads on first use. endFrame shows the result, swaps the targets for
 * readBack and frees textures whose bitmaps are gone.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Renderer";

SDL_Color toSdl(Color c) {
    auto v = c.toRgba8();
    return {v[0], v[1], v[2], v[3]};
}

void setDrawColor(SDL_Renderer* renderer, Color c) {
    auto v = c.toRgba8();
    SDL_SetRenderDrawColor(renderer, v[0], v[1], v[2], v[3]);
}

// The whole pixels a clip rectangle touches.
SDL_Rect coveringPixels(RectF r) {
    // The far edge is rounded up before left is subtracted, since rounding the width alone could
    // lose a pixel: x = 1.5 and w = 2 give left 1 and right ceil(3.5) = 4, so 3 pixels, where
    // ceil(w) would give 2.
    int left = int(std::floor(r.x)), top = int(std::floor(r.y));
    return {left, top, int(std::ceil(r.right())) - left, int(std::ceil(r.bottom())) - top};
}

// The source rectangle in whole pixels, inside the bitmap; an empty one means the whole bitmap.
SDL_Rect sourcePixels(RectF src, const Bitmap& bitmap) {
    SDL_Rect whole{0, 0, bitmap.width, bitmap.height};
    if (src.empty()) return whole;
    SDL_Rect wanted{int(std::lround(src.x)), int(std::lround(src.y)), int(std::lround(src.w)),
                    int(std::lround(src.h))};
    SDL_Rect inside{};
    // No overlap, or a width or height that rounded to 0, gives an empty rectangle, which
    // drawImage takes as nothing to draw.
    return SDL_IntersectRect(&wanted, &whole, &inside) ? inside : SDL_Rect{};
}

Size textureSize(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {w, h};
}

// A visible window tries the GPU with vsync first and falls back to software; a headless one goes
// straight to software. Null means the software renderer failed too, with the reason left in
// SDL_GetError.
SDL_Renderer* makeSdlRenderer(Window& window) {
    SDL_Window* w = window.sdlWindow();
    if (!window.headless()) {
        if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                           SDL_RENDERER_TARGETTEXTURE)) {
            return r;
        }
        Log::warning(kTag, std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
    }
    // Without this the software renderer's window surface would be made through a GPU context.
    if (window.headless()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    // The hint is global to SDL, so it is put back once the renderer exists.
    if (window.headless()) SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    return r;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(Window& window) {
    SDL_Renderer* renderer = makeSdlRenderer(window);
    if (!renderer) {
        Log::error(kTag, std::string("cannot create an SDL renderer: ") + SDL_GetError());
        return nullptr;
    }
    if (!SDL_RenderTargetSupported(renderer)) {
        Log::error(kTag, "the SDL renderer cannot draw into textures");
        // No SdlRenderer owns it yet, so it has to be freed by hand here.
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

// Textures go before the renderer because SDL_DestroyRenderer frees the textures that belong to
// it; destroying them afterwards would touch freed memory.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, cached] : textures_) {
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    }
    destroyTargets();
    SDL_DestroyRenderer(renderer_);
}

void SdlRenderer::destroyTargets() {
    for (SDL_Texture** target : {&drawTarget_, &finishedTarget_}) {
        if (*target) SDL_DestroyTexture(*target);
        *target = nullptr;
    }
}

// Keeps the texture when its size already matches. After a resize each target is replaced on its
// own turn: the first frame at the new size remakes one, the next frame the other. A failure
// leaves drawTarget_ null, so the next frame tries again.
bool SdlRenderer::ensureDrawTarget(Size size) {
    if (drawTarget_ && textureSize(drawTarget_) == size) return true;
    if (drawTarget_) SDL_DestroyTexture(drawTarget_);
    drawTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width,
                                    size.height);
    if (!drawTarget_) {
        Log::error(kTag, "cannot create a " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                             " frame: " + SDL_GetError());
        return false;
    }
    // The copy to the window in endFrame then replaces pixels outright, whatever alpha the frame
    // holds.
    SDL_SetTextureBlendMode(drawTarget_, SDL_BLENDMODE_NONE);
    return true;
}

void SdlRenderer::beginFrame(int width, int height, Color clear) {
    if (inFrame_) Log::warning(kTag, "beginFrame while a frame is open; starting over");
    clips_.reset();
    // At least 1x1, so a window shrunk to nothing does not ask SDL for an empty texture.
    frameSize_ = {std::max(1, width), std::max(1, height)};
    inFrame_ = ensureDrawTarget(frameSize_);
    frameFailed_ = !inFrame_;
    if (!inFrame_) return;
    SDL_SetRenderTarget(renderer_, drawTarget_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    setDrawColor(renderer_, clear);
    SDL_RenderClear(renderer_);
}

bool SdlRenderer::drawing() const { return inFrame_ && !clips_.clipsEverything(); }

// An empty clip ends in the else branch, which turns SDL's clipping off; it is drawing() that
// holds back the draw calls in that case.
void SdlRenderer::applyClip() {
    if (auto clip = clips_.current(); clip && !clip->empty()) {
        SDL_Rect r = coveringPixels(*clip);
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

// Outside a frame only the stack changes, and beginFrame empties it, so clips have to be pushed
// after beginFrame.
void SdlRenderer::pushClip(RectF rect) {
    clips_.push(rect);
    if (inFrame_) applyClip();
}

void SdlRenderer::popClip() {
    clips_.pop();
    if (inFrame_) applyClip();
}

void SdlRenderer::drawRect(RectF dst, Color color) {
    if (!drawing() || dst.empty()) return;
    // An opaque fill needs no blending; the software renderer then fills whole rows at once.
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    setDrawColor(renderer_, color);
    SDL_FRect r{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::drawImage(const BitmapPtr& bitmap, RectF src, RectF dst, Color tint, float rotationDegrees,
                            PointF pivot) {
    if (!drawing() || !bitmap || dst.empty()) return;
    SDL_Texture* texture = textureFor(bitmap);
    SDL_Rect from = sourcePixels(src, *bitmap);
    if (!texture || from.w <= 0 || from.h <= 0) return;
    auto t = tint.toRgba8();
    // Colour and alpha factors stay on the cached texture, which other draws of the same bitmap
    // share, so they are set on every call.
    SDL_SetTextureColorMod(texture, t[0], t[1], t[2]);
    SDL_SetTextureAlphaMod(texture, t[3]);
    SDL_FRect to{dst.x, dst.y, dst.w, dst.h};
    if (rotationDegrees == 0) {
        // The software renderer's rotating path is far slower, even at no angle.
        SDL_RenderCopyF(renderer_, texture, &from, &to);
        return;
    }
    // SDL measures the pivot from the top left corner of dst, not of the frame.
    SDL_FPoint center{pivot.x, pivot.y};
    SDL_RenderCopyExF(renderer_, texture, &from, &to, rotationDegrees, &center, SDL_FLIP_NONE);
}

void SdlRenderer::drawTriangles(const BitmapPtr& textureOrNull, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    if (!drawing() || !validTriangles(vertices, indices)) return;
    SDL_Texture* texture = textureOrNull ? textureFor(textureOrNull) : nullptr;
    // A null bitmap asks for plain coloured triangles; a bitmap whose texture is missing draws
    // nothing rather than passing for that case.
    if (textureOrNull && !texture) return;
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        converted.push_back({{v.position.x, v.position.y}, toSdl(v.color), {v.uv.x, v.uv.y}});
    }
    // Clears the tint an earlier drawImage may have left on this texture; the vertex colours do
    // the tinting here.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // Applies to untextured triangles, as textured ones use the texture's own blend mode; an
    // opaque drawRect may have left blending off.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, converted.data(), int(converted.size()),
                       indices.empty() ? nullptr : indices.data(), int(indices.size()));
}

void SdlRenderer::endFrame() {
    if (!inFrame_) {
        if (!frameFailed_) Log::warning(kTag, "endFrame without beginFrame");
        return;
    }
    if (clips_.reset()) Log::warning(kTag, "frame ended with clips still pushed");
    // The target must be the window again before the copy, and the swap comes after it, since
    // drawTarget_ is still the texture to show. A frame that failed to begin never gets here, so
    // the last finished one stays readable.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, drawTarget_, nullptr, nullptr);  // covers the whole window
    SDL_RenderPresent(renderer_);
    std::swap(drawTarget_, finishedTarget_);
    finishedSize_ = frameSize_;
    haveFinished_ = true;
    inFrame_ = false;
    ++framesFinished_;
    dropReleasedTextures();
}

std::optional<Bitmap> SdlRenderer::readBack() {
    if (!haveFinished_ || !finishedTarget_) return std::nullopt;
    Bitmap frame(finishedSize_.width, finishedSize_.height);
    SDL_SetRenderTarget(renderer_, finishedTarget_);
    int failed = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                                      frame.width * 4);
    // readBack may be called in mid-frame, so the open frame's target is restored. Changing the
    // target drops SDL's clip, hence applyClip. Both happen before the failure check, so a failed
    // read leaves the frame drawable too.
    SDL_SetRenderTarget(renderer_, inFrame_ ? drawTarget_ : nullptr);
    if (inFrame_) applyClip();
    if (failed) {
        Log::error(kTag, std::string("cannot read the frame back: ") + SDL_GetError());
        return std::nullopt;
    }
    return frame;
}

Size SdlRenderer::outputSize() const {
    // beginFrame stores at least 1, so from the first frame on this is the frame's size; before
    // that the renderer's own output size is used.
    if (frameSize_.width > 0) return frameSize_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

// Pixels are uploaded once per bitmap id, and later calls return the same texture without looking
// at them again. Null means an empty bitmap or a failed creation, and callers then skip the draw.
SDL_Texture* SdlRenderer::textureFor(const BitmapPtr& bitmap) {
    if (bitmap->empty()) return nullptr;
    if (auto found = textures_.find(bitmap->id()); found != textures_.end()) return found->second.texture;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             bitmap->width, bitmap->height);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, bitmap->pixels.data(), bitmap->width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        // Kept as a failed entry so the same bitmap does not log every frame.
        Log::error(kTag, "cannot make a texture of " + std::to_string(bitmap->width) + "x" +
                             std::to_string(bitmap->height) + ": " + SDL_GetError());
    }
    // The entry holds the bitmap weakly, so the cache does not keep it alive and
    // dropReleasedTextures can tell when its last owner is gone.
    textures_.emplace(bitmap->id(), CachedTexture{bitmap, texture});
    return texture;
}

void SdlRenderer::dropReleasedTextures() {
    std::erase_if(textures_, [](auto& entry) {
        if (!entry.second.bitmap.expired()) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace engine

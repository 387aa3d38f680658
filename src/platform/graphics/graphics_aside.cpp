#include "platform/graphics/graphics_aside.h"

#include "platform/graphics/graphics_internal.h"

struct GraphicsAside::Kept {
    Surface surface;
    GraphicsState state;
};

GraphicsAside::GraphicsAside()
    : kept_(std::make_unique<Kept>(Kept{mutableSurface(), graphicsState()})) {}

GraphicsAside::~GraphicsAside() {
    mutableSurface() = kept_->surface;
    graphicsState() = kept_->state;
}

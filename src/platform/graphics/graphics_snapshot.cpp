#include "platform/graphics/graphics_snapshot.h"

#include "platform/graphics/graphics_internal.h"

struct GraphicsSnapshot::Kept {
    Surface surface;
    GraphicsState state;
};

GraphicsSnapshot::GraphicsSnapshot() : kept_(std::make_unique<Kept>()) {}

GraphicsSnapshot::~GraphicsSnapshot() = default;

void GraphicsSnapshot::take() {
    kept_->surface = mutableSurface();
    kept_->state = graphicsState();
}

bool GraphicsSnapshot::matchesNow() const {
    const Surface& now = mutableSurface();
    return kept_->state == graphicsState() && kept_->surface.background == now.background &&
           kept_->surface.pixels == now.pixels;
}

bool GraphicsSnapshot::sameAs(const GraphicsSnapshot& other) const {
    return kept_->state == other.kept_->state &&
           kept_->surface.background == other.kept_->surface.background &&
           kept_->surface.pixels == other.kept_->surface.pixels;
}

void GraphicsSnapshot::putBack() const {
    mutableSurface() = kept_->surface;
    graphicsState() = kept_->state;
}

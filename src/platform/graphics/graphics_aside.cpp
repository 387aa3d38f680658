/*
 * Ties a snapshot's taking and putting back to object lifetime.
 */
#include "platform/graphics/graphics_aside.h"

GraphicsAside::GraphicsAside() { kept_.take(); }

// Runs on early returns too.
GraphicsAside::~GraphicsAside() { kept_.putBack(); }

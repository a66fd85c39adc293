/*
 * Owns an offscreen image with a depth buffer that can be drawn into and then read as a texture or
 * copied to the window. Prepare comes first, then Bind and the drawing, then Resolve or
 * ResolveToWindow. Without multisampling one framebuffer serves for drawing and reading; with it,
 * drawing goes to renderbuffers and a separate texture framebuffer receives the resolved image.
 */
#include "frontend/gl/RenderTarget.h"

#include <stdexcept>
#include <string>

#include "frontend/gl/Gl.h"

namespace frontend {
namespace {

void Check(const char* what) {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(std::string("the ") + what +
                                 " render target is incomplete (status " + std::to_string(status) +
                                 ")");
    }
}

}  // namespace

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() {
    // Without multisampling both names are the same framebuffer, which is then deleted once,
    // below. OpenGL ignores the name zero, so parts that were not made need no test.
    if (drawFramebuffer_ != textureFramebuffer_) {
        glDeleteFramebuffers(1, &drawFramebuffer_);
    }
    glDeleteFramebuffers(1, &textureFramebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &multisampleColor_);
    // Prepare and Resolve take zero to mean not made yet, so stale names here would stop them from
    // building new objects.
    drawFramebuffer_ = textureFramebuffer_ = texture_ = depth_ = multisampleColor_ = 0;
}

// Leaves the new framebuffer bound, which Prepare relies on when it attaches the depth buffer.
void RenderTarget::MakeTexture() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering at the border from blending in the opposite edge when the
    // image is scaled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &textureFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

void RenderTarget::Prepare(glm::ivec2 size, int samples) {
    // Called every frame, so an unchanged size and sample count must cost nothing; the framebuffer
    // test makes the first call build.
    if (size == size_ && samples == samples_ && drawFramebuffer_) {
        return;
    }
    Release();
    size_ = size;
    samples_ = samples;

    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    if (samples > 0) {
        // Colour and depth must have the same sample count, or the framebuffer is incomplete. The
        // depth storage is set before the colour renderbuffer takes over the binding.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x,
                                         size.y);
        glGenRenderbuffers(1, &multisampleColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, multisampleColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &drawFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  multisampleColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        Check("multisampled scene");
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        MakeTexture();
        drawFramebuffer_ = textureFramebuffer_;
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        Check("scene");
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    // The viewport is not part of the framebuffer's state, so it has to follow the target's size.
    glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::Resolve() {
    // The scene was drawn straight into the texture, so there is nothing to copy.
    if (samples_ == 0) {
        return;
    }
    // Made only when needed, so a target that goes straight to the window spends no memory on a
    // texture. It changes the bindings, so the two below must come after it.
    if (!texture_) {
        MakeTexture();
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textureFramebuffer_);
    // A multisampled source requires equal rectangles; the blit merges the samples of each pixel,
    // and depth is not carried over.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

// The window must have exactly this target's size, since the blit cannot scale while resolving.
void RenderTarget::ResolveToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Points reading back at the window too, so later drawing and reading no longer touch this
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace frontend

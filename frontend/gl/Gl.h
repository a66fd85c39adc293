#pragma once

// The OpenGL entry points, through GLEW. Only the front end's own sources include this.
#include <GL/glew.h>

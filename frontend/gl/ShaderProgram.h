#pragma once

#include <string>
#include <unordered_map>

namespace frontend {

// A linked vertex and fragment shader pair with its uniform locations looked up once.
class ShaderProgram {
  public:
    // Throws std::runtime_error with the compiler's log when a stage does not build.
    ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    // -1 for a uniform the program does not use.
    int Uniform(const std::string& name);

  private:
    unsigned int program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace frontend

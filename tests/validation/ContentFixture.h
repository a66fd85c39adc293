#pragma once

#include <filesystem>
#include <string>

#include "tests/engine/storage/TempDirectory.h"
#include "validation/ContentValidator.h"

namespace validation::testing {

// A copy of tests/fixtures/ValidationContent, a small content pack that passes every check, for
// a test to break.
class ContentFixture {
  public:
    ContentFixture();

    const std::filesystem::path& Root() const { return folder_.Path(); }
    std::filesystem::path File(const std::string& relative) const { return Root() / relative; }
    // How findings name a file of the copy.
    std::string Display(const std::string& relative) const;

    std::string Read(const std::string& relative) const;
    void Write(const std::string& relative, const std::string& text) const;
    // Replaces the one place text occurs in the file; fails the test when it does not occur
    // exactly once, so a case cannot silently stop breaking anything.
    void Replace(const std::string& relative, const std::string& text,
                 const std::string& replacement) const;

    ValidationOutcome Validate() const { return ValidateContent(Root()); }

  private:
    engine::test::TempDirectory folder_;
};

}  // namespace validation::testing

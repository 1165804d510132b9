#pragma once

#include <string>

namespace play {

/// A system library opened on demand with dlopen, so that the program's
/// start never loads it; it stays loaded to the end of the program.
class SharedLibrary {
public:
    /// Opens `soname` ("libcanberra.so.0"); Loaded() says whether it worked.
    explicit SharedLibrary(const char* soname);
    bool Loaded() const { return handle_ != nullptr; }

    /// Points `function` at the library's symbol `name`; false when missing.
    template <class Function>
    bool Find(Function*& function, const char* name) const
    {
        function = reinterpret_cast<Function*>(Symbol(name));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name) const;

    void* handle_ = nullptr;
};

}  // namespace play

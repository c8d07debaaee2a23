// Bases for classes of which there are no copies, or only one object at all.
#pragma once

namespace cmn::utl {

class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};

// The object is made at its first use, and destroyed when the program ends.
template <typename Derived>
class Singleton {
public:
    static Derived& GetInstance() {
        static Derived instance;
        return instance;
    }
};

}  // namespace cmn::utl

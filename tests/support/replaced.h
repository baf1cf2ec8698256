#pragma once
// A value a test replaces while it runs and that is put back on every path
// out of the scope, an assertion's early return included: a stand-in for
// one of the program's System calls, or a global the test sets.
#include <utility>

namespace testsupport {

template <typename T>
struct SameType {
    using type = T;
};

template <typename T>
class Replaced {
public:
    // The type comes from the slot alone, so that a lambda or a function's
    // name can stand in for a pointer.
    Replaced(T& slot, typename SameType<T>::type value) : slot_(&slot), saved_(slot) { slot = std::move(value); }
    ~Replaced() { Restore(); }
    Replaced(Replaced&& other) noexcept : slot_(std::exchange(other.slot_, nullptr)), saved_(std::move(other.saved_))
    {
    }
    Replaced& operator=(Replaced&& other) noexcept
    {
        if (this != &other) {
            Restore();
            slot_ = std::exchange(other.slot_, nullptr);
            saved_ = std::move(other.saved_);
        }
        return *this;
    }
    Replaced(const Replaced&) = delete;
    Replaced& operator=(const Replaced&) = delete;

    // What the slot held before, for a stand-in that hands calls on.
    const T& saved() const { return saved_; }
    // Puts the value back before the scope ends.
    void Restore()
    {
        if (slot_ != nullptr)
            *slot_ = saved_;
        slot_ = nullptr;
    }

private:
    T* slot_;
    T saved_;
};

}  // namespace testsupport

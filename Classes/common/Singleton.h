#pragma once

#include <utility>

namespace vorlisk {

/// The one instance of T, made on first use and deleted with the application. Main thread only.
template <class T>
class Singleton {
public:
    static T& get() {
        if (!t) {
            t = new T;
        }
        return *t;
    }

    static void destroy() { delete std::exchange(t, nullptr); }

private:
    static inline T* t = nullptr;
};

} // namespace vorlisk

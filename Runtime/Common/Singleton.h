#pragma once
#include <memory>

namespace Quilmar {

// A plain object created on first access, after which its Init runs.
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static T* instance() {
    Touch();
    return _instance.get();
  }

  static void Touch() {
    if (_instance) return;
    _instance = std::make_unique<T>();
    static_cast<Singleton<T>*>(_instance.get())->Init();
  }

 protected:
  virtual void Init() {}
  static inline std::unique_ptr<T> _instance;
};

}  // namespace Quilmar

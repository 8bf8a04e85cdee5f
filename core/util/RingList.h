#pragma once
// An ordered list of pointers, used by the form engine and the print pages. The list does not
// own what it points at unless the caller asks it to delete the data when clearing.
//
// The nodes form a circle addressed by the tail: the first node is the tail's successor.
// Iterators stand "before the first" when their current node is null.
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

template <typename T>
class RingIterator;

template <typename T>
class RingList {
 public:
  RingList() = default;
  RingList(const RingList&) = delete;
  RingList& operator=(const RingList&) = delete;
  ~RingList() { RemoveAll(); }

  // Lookups by key compare the key with the start of each data item: as zero-terminated text,
  // or over a fixed number of bytes.
  void InitText() { keySize_ = 0; }
  void InitBinary(std::size_t size) { keySize_ = size; }

  // Adds a node at the end; it becomes the tail.
  void Append(T* data) {
    Node* node = NewNode(data);
    if (tail_ == nullptr) {
      node->next = node;
    } else {
      node->next = tail_->next;
      tail_->next = node;
    }
    tail_ = node;
    ++count_;
  }

  // Adds a node before the iterator's current node; nothing when that node is not in the list.
  void InsertBefore(T* data, const RingIterator<T>& at);

  // Unlinks the first node holding the pointer and answers the pointer (null when absent).
  T* Remove(const T* data) {
    if (tail_ == nullptr) return nullptr;
    Node* prev = tail_;
    for (std::size_t i = 0; i < count_; ++i) {
      Node* node = prev->next;
      if (node->data == data) {
        T* found = node->data;
        Unlink(prev, node);
        return found;
      }
      prev = node;
    }
    return nullptr;
  }

  // Deletes every node, and the data too when asked (only for data the list was given to own).
  void Clear(bool deleteData) {
    while (tail_ != nullptr) {
      T* data = tail_->next->data;
      Unlink(tail_, tail_->next);
      if (deleteData) std::default_delete<T>()(data);
    }
  }
  void RemoveAll() { Clear(false); }

  std::size_t Count() const { return count_; }
  T* First() const { return tail_ ? tail_->next->data : nullptr; }
  T* Last() const { return tail_ ? tail_->data : nullptr; }

  // Data of node n counted from 0; null outside 0 .. Count() - 1.
  T* At(std::size_t n) const {
    if (n >= count_) return nullptr;
    Node* node = tail_->next;
    while (n-- > 0) node = node->next;
    return node->data;
  }

  // The first item whose key matches (see InitText / InitBinary); null when none does.
  T* Find(const void* key) const {
    if (tail_ == nullptr || key == nullptr) return nullptr;
    Node* node = tail_->next;
    for (std::size_t i = 0; i < count_; ++i, node = node->next) {
      const void* item = static_cast<const void*>(node->data);
      if (item == nullptr) continue;
      const bool equal = keySize_ == 0 ? std::strcmp(static_cast<const char*>(item),
                                                     static_cast<const char*>(key)) == 0
                                       : std::memcmp(item, key, keySize_) == 0;
      if (equal) return node->data;
    }
    return nullptr;
  }

 private:
  friend class RingIterator<T>;

  struct Node {
    Node* next = nullptr;
    T* data = nullptr;
  };

  // Nodes live in the pool; the circle links them by plain pointers.
  Node* NewNode(T* data) {
    pool_.push_back(std::make_unique<Node>());
    pool_.back()->data = data;
    return pool_.back().get();
  }

  void Unlink(Node* prev, Node* node) {
    if (node == prev) {
      tail_ = nullptr;
    } else {
      prev->next = node->next;
      if (node == tail_) tail_ = prev;
    }
    --count_;
    for (auto it = pool_.begin(); it != pool_.end(); ++it) {
      if (it->get() == node) {
        pool_.erase(it);
        break;
      }
    }
  }

  [[nodiscard]] bool Contains(const Node* node) const {
    if (tail_ == nullptr || node == nullptr) return false;
    const Node* n = tail_;
    for (std::size_t i = 0; i < count_; ++i, n = n->next)
      if (n == node) return true;
    return false;
  }

  std::vector<std::unique_ptr<Node>> pool_;
  Node* tail_ = nullptr;
  std::size_t count_ = 0;
  std::size_t keySize_ = 0;
};

template <typename T>
class RingIterator {
 public:
  explicit RingIterator(const RingList<T>& list) : list_(&list) {}

  // Data of the next node: the first after construction or Reset, null after the last (the
  // iterator then stands before the first again).
  T* Next() {
    const auto* tail = list_->tail_;
    if (tail == nullptr) {
      current_ = nullptr;
      return nullptr;
    }
    if (current_ == nullptr) {
      current_ = tail->next;
    } else if (current_ == tail || !list_->Contains(current_)) {
      current_ = nullptr;
      return nullptr;
    } else {
      current_ = current_->next;
    }
    return current_->data;
  }

  void Reset() { current_ = nullptr; }

 private:
  friend class RingList<T>;
  const RingList<T>* list_;
  typename RingList<T>::Node* current_ = nullptr;
};

template <typename T>
void RingList<T>::InsertBefore(T* data, const RingIterator<T>& at) {
  if (at.list_ != this || !Contains(at.current_)) return;
  Node* prev = tail_;
  while (prev->next != at.current_) prev = prev->next;
  Node* node = NewNode(data);
  node->next = at.current_;
  prev->next = node;
  ++count_;
}

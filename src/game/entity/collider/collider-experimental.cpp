/*
 * Spreads bodies over growing rectangles in one pass, then searches the members of each rectangle.
 * `resolve` gathers, lets `add_to_clusters` place the bodies in order, searches and records.
 * Clusters are never merged, so a pair can be found in several; `record_contacts` drops the
 * repeats.
 */
#include "game/entity/collider/collider-experimental.hpp"

#include <algorithm>

#include "engine/graphic/util/primitives.hpp"
#include "game/entity/util/hit-test.hpp"

namespace {

Rect enclose(const Rect& a, const Rect& b) {
  const real left = std::min(a.x, b.x);
  const real top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

} // namespace

void Collider_experimental::resolve(std::span<Entity* const> entities) {
  m_search.gather(entities, Contact_search::Scope::anywhere);
  m_cluster_count = 0;
  m_cluster_tests = 0;
  for (const Contact_search::Index index : m_search.everyone()) {
    // Counted before the body is added, as it is tested only against existing clusters: three
    // bodies that stay apart cost 0 + 1 + 2 = 3.
    m_cluster_tests += m_cluster_count;
    add_to_clusters(index);
  }
  for (const Cluster& cluster : std::span(m_clusters).first(m_cluster_count))
    m_search.search_group(cluster.members);
  m_search.record_contacts();
}

void Collider_experimental::add_to_clusters(Contact_search::Index index) {
  const Contact_search::Body& body = m_search.bodies()[index];
  const Rect box(body.pos.x - body.radius, body.pos.y - body.radius, 2 * body.radius, 2 * body.radius);
  bool joined = false;
  // There is no early exit: a body has to join every cluster that its box meets, or it could miss
  // a partner in a later one.
  for (Cluster& cluster : std::span(m_clusters).first(m_cluster_count)) {
    if (rects_meet(cluster.rect, box)) {
      cluster.members.push_back(index);
      cluster.rect = enclose(cluster.rect, box);
      joined = true;
    }
  }
  if (joined)
    return;

  if (m_cluster_count == m_clusters.size())
    m_clusters.emplace_back();
  Cluster& cluster = m_clusters[m_cluster_count++];
  cluster.rect = box;
  cluster.members.assign(1, index);
}

void Collider_experimental::draw_debug(Image& dst, Vec offset) const {
  for (const Cluster& cluster : std::span(m_clusters).first(m_cluster_count)) {
    const Rect& rect = cluster.rect;
    draw_rect(dst, {rect.x + offset.x, rect.y + offset.y, rect.w, rect.h}, pal8::white, blend_diff);
  }
}

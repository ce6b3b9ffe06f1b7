// Anchors a shared precompiled header.

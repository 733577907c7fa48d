#pragma once
// A large table of cells that its copies share until one of them is written. A poll's riding tables
// are copied to every party that reads the public poll, and almost every copy is only ever read; a
// copy that is written gets cells of its own first. In the literal forms (Literal_forms.h) every
// copy takes cells of its own at once.

#include "foundation/Literal_forms.h"

#include <memory>
#include <vector>

template <class Cell>
class SharedCells {
public:
	SharedCells() : cells(std::make_shared<std::vector<Cell>>()) {}
	SharedCells(const SharedCells& other) : cells(shareOrCopy(other.cells)) {}
	SharedCells(SharedCells&& other) noexcept = default;
	SharedCells& operator=(const SharedCells& other) {
		if (this != &other) cells = shareOrCopy(other.cells);
		return *this;
	}
	SharedCells& operator=(SharedCells&& other) noexcept = default;

	const std::vector<Cell>& read() const { return *cells; }
	// The cells to write, which no other table shares. A table shared with others gets a copy of
	// its own, so that pointers into it taken for reading before the write still read the old cells.
	std::vector<Cell>& write() {
		if (cells.use_count() > 1) cells = std::make_shared<std::vector<Cell>>(*cells);
		return *cells;
	}

	// The cells to write over, every one of them: a table shared with others is replaced by one of
	// its own of the same size, without copying cells that are about to be written anyway.
	std::vector<Cell>& overwrite() {
		if (cells.use_count() > 1) cells = std::make_shared<std::vector<Cell>>(cells->size());
		return *cells;
	}

	bool operator==(const SharedCells& other) const { return cells == other.cells || *cells == *other.cells; }

private:
	// Measured building the largest country's new game: 491 M instructions sharing against 540 M
	// copying, CPU time 82.7 ms against 94.6 ms; its poll weekday 371 M against 376 M (callgrind, the
	// day or the build alone; CPU time: medians of interleaved runs on two pinned processors of a busy
	// machine, so the milliseconds carry its noise), 2026-12.
	static std::shared_ptr<std::vector<Cell>> shareOrCopy(const std::shared_ptr<std::vector<Cell>>& from) {
		return literalForms() ? std::make_shared<std::vector<Cell>>(*from) : from;
	}

	// Never null; a moved-from table is only assigned to or destroyed.
	std::shared_ptr<std::vector<Cell>> cells;
};

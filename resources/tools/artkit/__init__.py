"""The drawing kit every picture generator under resources/tools shares:
palette (the colours), svgkit (SVG primitives and the document writer) and
fontmetrics (text widths from the DejaVu fonts)."""

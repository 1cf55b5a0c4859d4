"""The UI kit's pictures, drawn with the small SVG vocabulary of `picture`."""

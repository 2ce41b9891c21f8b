// Reads the PNG screenshots WebDriver takes (8 bits per channel, RGB or RGBA,
// not interlaced) into pixels a test can look at.
import { inflateSync } from 'node:zlib'

const channelsByColourType = { 2: 3, 6: 4 }

export function readPng(bytes) {
  let offset = 8
  let header
  const data = []
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset)
    const type = bytes.toString('latin1', offset + 4, offset + 8)
    const body = bytes.subarray(offset + 8, offset + 8 + length)
    if (type === 'IHDR') header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colourType: body[9], interlace: body[12] }
    if (type === 'IDAT') data.push(body)
    offset += length + 12
  }
  const channels = channelsByColourType[header.colourType]
  if (header.depth !== 8 || !channels || header.interlace !== 0) throw new Error(`unexpected PNG layout: ${JSON.stringify(header)}`)

  const stride = header.width * channels
  const packed = inflateSync(Buffer.concat(data))
  const pixels = Buffer.alloc(stride * header.height)
  for (let row = 0; row < header.height; row++) {
    const filter = packed[row * (stride + 1)]
    const line = packed.subarray(row * (stride + 1) + 1, (row + 1) * (stride + 1))
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? pixels[row * stride + i - channels] : 0
      const up = row > 0 ? pixels[(row - 1) * stride + i] : 0
      const upLeft = row > 0 && i >= channels ? pixels[(row - 1) * stride + i - channels] : 0
      pixels[row * stride + i] = (line[i] + filters[filter](left, up, upLeft)) & 0xff
    }
  }
  return {
    width: header.width,
    height: header.height,
    rgb: (x, y) => [...pixels.subarray((y * header.width + x) * channels, (y * header.width + x) * channels + 3)]
  }
}

// The five PNG row filters, by number: what each predicts a byte from.
const filters = [
  () => 0,
  (left) => left,
  (left, up) => up,
  (left, up) => (left + up) >> 1,
  (left, up, upLeft) => {
    const estimate = left + up - upLeft
    const [toLeft, toUp, toUpLeft] = [Math.abs(estimate - left), Math.abs(estimate - up), Math.abs(estimate - upLeft)]
    if (toLeft <= toUp && toLeft <= toUpLeft) return left
    return toUp <= toUpLeft ? up : upLeft
  }
]
